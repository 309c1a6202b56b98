/*
 * Answers who the player is from a small identity record in the preferences, which it fills from
 * two sources, the publisher's location service and the attribution SDK. Each answer is merged
 * into the stored record and written back, so neither source wipes out what the other has found.
 */
#include "analytics/publisher/WhoAmIService.h"

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Task.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/PublisherServices.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

constexpr const char* PersistentIdKey = "Wexa_PersistentId";
constexpr const char* IdentityKey = "Wexa_Identity";

WhoAmIData LoadIdentity() {
    return json::Read<WhoAmIData>(Prefs::GetString(IdentityKey)).value_or(WhoAmIData());
}

void StoreIdentity(const WhoAmIData& identity) {
    Prefs::SetString(IdentityKey, json::Write(identity));
}

}  // namespace

void WhoAmIService::GetPersistentIdAsync(Callback<const std::string&> onComplete) {
    if (!Prefs::HasKey(PersistentIdKey)) Prefs::SetString(PersistentIdKey, crypto::NewGuid());
    // Waits a frame although the id is at hand, so that the caller is not called back from inside
    // its own call.
    Global<WhoAmIService>().AfterFrames(1, [onComplete, id = Prefs::GetString(PersistentIdKey)] { onComplete(id); });
}

void WhoAmIService::GetDataAsync(bool useCache, Callback<const WhoAmIData&> onComplete) {
    // The cache counts only once it has a location; an attribution alone still leads to a request.
    // The record is read again a frame later and so includes what was stored meanwhile.
    if (useCache && LoadIdentity().location) {
        Global<WhoAmIService>().AfterFrames(1, [onComplete] { onComplete(LoadIdentity()); });
        return;
    }
    const auto onLocated = [onComplete](const std::optional<PublisherServices::Location>& location) {
        // Loaded when the answer arrives, not before the request, or an attribution stored in
        // between would be overwritten. Without a location the old one stays, and the caller is
        // answered all the same.
        WhoAmIData identity = LoadIdentity();
        if (location) identity.location = {location->countryCode, location->regionCode};
        StoreIdentity(identity);
        onComplete(identity);
    };
    Service<PublisherServices>().Locate({Unowned, onLocated});
}

void WhoAmIService::RefreshAttribution() {
    Service<Attribution>().GetAttribution([](const std::optional<InstallAttribution>& attribution) {
        // No answer leaves an earlier attribution in place.
        if (!attribution) return;
        WhoAmIData identity = LoadIdentity();
        identity.attribution = {attribution->Network, attribution->Campaign};
        StoreIdentity(identity);
    });
}

}  // namespace tandix
