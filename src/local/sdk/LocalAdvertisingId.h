#pragma once

#include "platform/sdk/AdvertisingId.h"

namespace tandix {

/// One identifier per data folder, answered in the next frame so that it is there before the sign-in.
class LocalAdvertisingId : public AdvertisingId, public Object {
public:
    bool Request(Callback<Answer> onAnswered) override;
};

}  // namespace tandix
