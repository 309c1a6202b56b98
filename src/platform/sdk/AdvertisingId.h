#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace tandix {

/// The identifier the OS gives to advertisers.
class AdvertisingId {
public:
    struct Answer {
        std::string identifier;  // all zeros when the player has opted out
        std::string error;       // empty on success
    };

    virtual ~AdvertisingId() = default;

    /// False, with no answer to follow, when the request cannot be made.
    virtual bool Request(Callback<Answer> onAnswered) = 0;
};

}  // namespace tandix
