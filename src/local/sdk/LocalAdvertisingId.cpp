/*
 * Answers a frame later with the identifier for "advertising", the same text LocalAttribution
 * uses, so both report one value.
 */
#include "local/sdk/LocalAdvertisingId.h"

#include "local/sdk/DeviceIdentifier.h"
#include "platform/runtime/Task.h"

namespace tandix {

bool LocalAdvertisingId::Request(Callback<Answer> onAnswered) {
    const std::string identifier = DeviceIdentifier("advertising");
    AfterFrames(1, [=] { onAnswered({.identifier = identifier}); });
    return true;
}

}  // namespace tandix
