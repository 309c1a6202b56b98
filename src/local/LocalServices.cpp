/*
 * Registers a local implementation for each service interface the game asks for, and starts the
 * local backend first when the host setting calls for it. StartBackend gives the backend its
 * database path, settings, clock and port, then stores the port it reports and lets it delay HTTP
 * answers. A backend that fails with a runtime error is logged, and the other services are
 * installed all the same.
 */
#include "local/LocalServices.h"

#include "local/backend/LocalBackend.h"
#include "local/sdk/LocalAdMediation.h"
#include "local/sdk/LocalAdvertisingId.h"
#include "local/sdk/LocalAnalytics.h"
#include "local/sdk/LocalAppStore.h"
#include "local/sdk/LocalAttribution.h"
#include "local/sdk/LocalAuthentication.h"
#include "local/sdk/LocalBillboardSdk.h"
#include "local/sdk/LocalConnectivity.h"
#include "local/sdk/LocalDynamicLinks.h"
#include "local/sdk/LocalGameServices.h"
#include "local/sdk/LocalInAppPurchases.h"
#include "local/sdk/LocalNotifications.h"
#include "local/sdk/LocalPublisherServices.h"
#include "local/sdk/LocalRemoteConfig.h"
#include "local/sdk/LocalSharing.h"
#include "local/sdk/LocalSocialNetwork.h"
#include "local/sdk/LocalSupportDesk.h"
#include "local/sdk/LocalTrackingConsent.h"
#include "local/sdk/LocalWebToAppTracker.h"
#include "platform/net/Http.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

// Without its backend the game plays on as it does offline.
void StartBackend() {
    using backend::LocalBackend;
    // The backend enrols players in the pass from the level the game itself unlocks it at.
    json::Value settings = Settings::All();
    settings.Set("battlePassMinLevel", LocalRemoteConfigValues()["battle_pass_min_level"]);
    try {
        // Provide takes the backend over and returns a reference to it. The delay hook below
        // captures that reference, so the backend must live for as long as Http can call the hook.
        const LocalBackend& server = Provide(std::make_unique<LocalBackend>(
            LocalBackend::Options{.databasePath = Files::DataPath(LocalBackend::DatabaseName),
                                  .settings = std::move(settings),
                                  .clock = [clock = WallClock::Source()] { return clock->Now(); },
                                  .port = Settings::GetInt("localPort")}));
        // Stored back so that the setting holds the port the backend reports, whatever was asked
        // for.
        Settings::Set("localPort", server.Port());
        // A fault may hold an answer back from the game, as a slow network would.
        Http::SetAnswerDelay([&server](const HttpExchange& exchange) { return server.AnswerDelayFor(exchange.path); });
    } catch (const std::runtime_error& error) {
        // If the constructor threw, the port setting is left as it was and no delay hook is set.
        // Exceptions of other kinds pass through to the caller.
        Log::Error("The local backend did not start: {}", error.what());
    }
}

}  // namespace

void InstallLocalServices() {
    // The placeholder in the host setting is the switch: a host without it leaves the local
    // backend unstarted. Doing this first means the port is stored before the services below are
    // built.
    if (text::Contains(Settings::Get("backendHost").AsText(), "{localPort}")) StartBackend();

    // The type argument is the interface the object is registered under. StartBackend leaves it
    // out, so there the type is deduced as LocalBackend itself. To swap a service, change only the
    // class built on its line.
    Provide<AdvertisingId>(std::make_unique<LocalAdvertisingId>());
    Provide<AppStore>(std::make_unique<LocalAppStore>());
    Provide<Connectivity>(std::make_unique<LocalConnectivity>());
    Provide<InAppPurchases>(std::make_unique<LocalInAppPurchases>());
    Provide<Notifications>(std::make_unique<LocalNotifications>());
    Provide<RemoteConfig>(std::make_unique<LocalRemoteConfig>());
    Provide<RemoteSettings>(std::make_unique<LocalRemoteSettings>());
    Provide<Sharing>(std::make_unique<LocalSharing>());
    Provide<DynamicLinks>(std::make_unique<LocalDynamicLinks>());
    Provide<SupportDesk>(std::make_unique<LocalSupportDesk>());
    Provide<TrackingConsent>(std::make_unique<LocalTrackingConsent>());

    Provide<AdMediation>(std::make_unique<LocalAdMediation>());
    Provide<AppSetIdReader>(std::make_unique<LocalAppSetIdReader>());
    Provide<Attribution>(std::make_unique<LocalAttribution>());
    Provide<BackendAnalytics>(std::make_unique<LocalBackendAnalytics>());
    Provide<BillboardSdk>(std::make_unique<LocalBillboardSdk>());
    Provide<CrashReporter>(std::make_unique<LocalCrashReporter>());
    Provide<PublisherServices>(std::make_unique<LocalPublisherServices>());
    Provide<WebToAppTracker>(std::make_unique<LocalWebToAppTracker>());

    // The references Provide returns are dropped throughout this function, since nothing here uses
    // a service once it is made.
    Provide<Authentication>(std::make_unique<LocalAuthentication>());
    Provide<GameServices>(std::make_unique<LocalGameServices>());
    Provide<SocialNetwork>(std::make_unique<LocalSocialNetwork>());
}

}  // namespace tandix
