/*
 * Hashes a purpose together with the device's unique id, so each purpose gets its own repeatable
 * identifier.
 */
#include "local/sdk/DeviceIdentifier.h"

#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"

namespace tandix {

std::string DeviceIdentifier(const std::string& purpose) {
    std::string identifier = crypto::Md5Hex(purpose + ":" + Device::UniqueId());
    // Ascending positions allow for dashes already inserted: 32 digits become 36 characters.
    for (const std::size_t dash : {8, 13, 18, 23}) identifier.insert(dash, "-");
    return identifier;
}

}  // namespace tandix
