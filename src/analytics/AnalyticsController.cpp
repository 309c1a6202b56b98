// The facade's frame: set-up, the gate in front of the backend SDK, and what the event families share.

#include "analytics/AnalyticsController.h"

#include "analytics/AnalyticsSources.h"
#include "analytics/attribution/AdjustController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/ControllerManager.h"
#include "core/CoreSources.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/BackendAnalytics.h"
#include "platform/sdk/CrashReporter.h"

namespace tandix {

void AnalyticsController::OnStart() {
    // The version arrives by callback; until then `AdjustAttribution` reports the field's initial
    // value.
    Service<Attribution>().GetSdkVersion({this, &AnalyticsController::SetSDKVersion});
    RegisterEvents();
}

void AnalyticsController::RegisterEvents() {
    Sources().purchaseSucceeded().Add(this, &AnalyticsController::OnPurchaseItemSucceed);
    Sources().purchaseFailed().Add(this, &AnalyticsController::OnPurchaseItemFailed);
    Sources().userDataLoaded().Add(this, &AnalyticsController::OnUserDataLoaded);
}

// Waits for the user data because the sticker belongs to the player's profile.
void AnalyticsController::OnUserDataLoaded() {
    WexaAnalytics::SetGlobalAdditionalData({{"sticker_id", Sources().profileSticker()}});
}

// May be asked at any time, even before the registry exists: the checks run left to right, and the
// sources are consulted only once the registry and its user controller are there.
bool AnalyticsController::IsFirebaseAvailable() const {
    const ControllerManager* registry = ControllerManager::Instance();
    return registry && registry->UserController && Sources().isFirebaseAvailable();
}

void AnalyticsController::FirebaseAnalyticsLogEvent(Text name) {
    if (!IsFirebaseAvailable()) {
        Log::Warning("---------> Skipping Firebase LogEvent : SDK not ready yet {}", name);
        // The event is dropped, not queued. A caller that must not lose it can go through
        // `InvokeActionAfterFirebaseAvailable`.
        return;
    }
    Service<BackendAnalytics>().LogEvent(name, {});
}

void AnalyticsController::FirebaseAnalyticsLogEvent(Text name, const AnalyticsData& parameters) {
    if (!IsFirebaseAvailable()) {
        Log::Warning("---------> Skipping Firebase LogEvent parameters : SDK not ready yet {}", name);
        return;
    }
    // Booleans are sent as numbers, so {"filled": true} goes out as {"filled": 1}. The changes are
    // made in a copy, which leaves the caller's data alone and keeps the loop from altering what
    // it walks over.
    AnalyticsData withoutBooleans = parameters;
    for (const auto& [key, value] : parameters.Members()) {
        if (value.IsBool()) withoutBooleans.Set(key, value.AsBool() ? 1 : 0);
    }
    Service<BackendAnalytics>().LogEvent(name, withoutBooleans);
}

void AnalyticsController::FirebaseAnalyticsSetUserProperty(Text name, Text value) {
    if (!IsFirebaseAvailable()) {
        Log::Warning("---------> Skipping Firebase SetUserProperty : SDK not ready yet.");
        return;
    }
    Service<BackendAnalytics>().SetUserProperty(name, value);
}

void AnalyticsController::CrashlyticsLog(Text message) {
    if (!IsFirebaseAvailable()) {
        Log::Warning("---------> Skipping Crashlytics log: SDK not ready yet {}", message);
        return;
    }
    Service<CrashReporter>().Log(message);
}

// Only the text of `what()` is passed on; the exception's type is lost unless the text names it.
void AnalyticsController::CrashlyticsLogException(const std::exception& exception) {
    if (!IsFirebaseAvailable()) {
        Log::Warning("---------> Skipping Crashlytics log exception: SDK not ready yet {}", exception.what());
        return;
    }
    Service<CrashReporter>().LogException(exception.what());
}

// The message serves as the event's name. The two halves are independent: while the backend SDK is
// not ready the event is dropped, but the support log still gets its line.
void AnalyticsController::PerformanceLog(Text message) {
    FirebaseAnalyticsLogEvent(message);
    WriteSupportLog(message);
}

void AnalyticsController::SendCSEvent(Text customEventToken, const CallbackValues& customEventValues) {
    Controllers().AdjustController()->SendCustomEvent(customEventToken, customEventValues);
}

void AnalyticsController::SetSDKVersion(Text version) {
    _adjustSDKVersion = version;
}

void AnalyticsController::AdjustAttribution(const InstallAttribution& attribution) {
    // Goes to the publisher only, so it does not depend on the backend SDK being ready.
    WexaAnalytics::DebugEvent("adjustAttribution",
                              {{"userID", GroundSources().userId()},
                               {"eventTimestamp", FormatDate(DateTime::FromUnix(WallClock::Now()), "%FT%TZ")},
                               {"adjAttrAdgroup", attribution.Adgroup},
                               {"adjAttrCampaign", attribution.Campaign},
                               {"adjAttrCostAmount", json::ToValue(attribution.CostAmount)},
                               {"adjAttrCostCurrency", attribution.CostCurrency},
                               {"adjAttrCostType", attribution.CostType},
                               {"adjAttrCreative", attribution.Creative},
                               {"adjAttrNetwork", attribution.Network},
                               {"adjAttrTrackerName", attribution.TrackerName},
                               {"adjAttrTrackerToken", attribution.TrackerToken},
                               {"sdkVersion", _adjustSDKVersion}});
}

int AnalyticsController::GetDaysSinceInstall() const {
    const std::int64_t now = Controllers().TimeController->GetServerLocalTimestamp();
    // Counts full spans of 24 hours since the first start, not calendar days: 172,000 seconds give
    // 1, and 172,800 give 2.
    return static_cast<int>((now - GroundSources().firstOpenTimestamp()) / SecondsPerDay);
}

// The action is taken by value so that it lives in the coroutine across the wait; a reference
// could outlast what it refers to.
Task AnalyticsController::InvokeActionAfterGivenTime(float waitTime, Action actionToInvoke) {
    co_await Seconds(waitTime);
    actionToInvoke();
}

Task AnalyticsController::InvokeActionAfterFirebaseAvailable(Action actionToInvoke) {
    // There is no time limit: if the SDK never becomes available, the action never runs. The
    // condition reads this component, which must therefore outlive the wait.
    co_await Until([this] { return IsFirebaseAvailable(); });
    actionToInvoke();
}

void AnalyticsController::SendToBoth(Text name, const AnalyticsData& data) {
    // Null data means an event without parameters and takes the plain overload. The publisher gets
    // the event in both cases, even when the backend SDK drops it.
    if (data.IsNull()) {
        FirebaseAnalyticsLogEvent(name);
    } else {
        FirebaseAnalyticsLogEvent(name, data);
    }
    WexaAnalytics::DebugEvent(name, data);
}

// A report made while the registry is still being wired, or already torn down, goes without its support-log line.
void AnalyticsController::WriteSupportLog(Text message) {
    if (SupportLogController* supportLog = Controllers().SupportLogController) {
        supportLog->Log(message, "AnalyticsController");
    }
}

// Works on its own copy, so callers must use the returned data; what they passed as an lvalue
// stays without the fields.
AnalyticsData AnalyticsController::WithProPassFields(AnalyticsData data) {
    data.Set("pro_star_pass", Sources().hasProPass());
    data.Set("pro_star_pass_count", Sources().proPassCount());
    data.Set("pro_star_pass_uses", Sources().proBadgeUses());
    return data;
}

}  // namespace tandix
