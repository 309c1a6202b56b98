#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// The game shows no review sheet of its own: rating happens on the store page (see AppStore).
class AndroidInAppReviewController : public Component {};

class NativeReviewRequest {
public:
    /// Whether a review sheet was shown.
    static bool RequestReview() { return false; }
};

}  // namespace tandix
