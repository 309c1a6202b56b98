#pragma once

#include <string_view>

#include "platform/runtime/Component.h"

namespace tandix {

/// Moves a hammer's model about the place its parent gives it.
class HammerAnimator : public Component {
public:
    /// Pops up, and then sways from side to side for ever.
    static constexpr std::string_view PreviewAnimation = "HammerPreviewAnimation";

    /// Any other state leaves it at rest.
    void Play(std::string_view state);
};

}  // namespace tandix
