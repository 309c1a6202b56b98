#include "local/sdk/LocalAdvertisingId.h"

#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"
#include "platform/runtime/Task.h"

namespace tandix {

bool LocalAdvertisingId::Request(Callback<Answer> onAnswered) {
    std::string identifier = crypto::Md5Hex("advertising:" + Device::UniqueId());
    for (const size_t dash : {8, 13, 18, 23}) identifier.insert(dash, "-");
    AfterFrames(1, [=] { onAnswered({.identifier = identifier}); });
    return true;
}

}  // namespace tandix
