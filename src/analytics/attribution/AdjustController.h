#pragma once

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/AttributionRecords.h"

namespace tandix {

enum class ProductTypes;
struct MediatedAd;

/// Owns the attribution SDK: starts it, handles the attribution it delivers and sends it events.
/// Events are dropped until `InitializedDependencies` has run.
class AdjustController : public Component {
public:
    /// Null before "StarterScene".
    static AdjustController* Instance();

    bool IsInitialized = false;
    Event<> OnInitializedCallback;
    /// After each attribution has been handled.
    Event<const InstallAttribution&> OnAdjustAttributionChangedCallback;

    void InitializeVariables();
    void InitializedDependencies();

    /// The last one that the SDK reported.
    const std::optional<InstallAttribution>& GetAttribution() const { return _adjustAttribution; }

    void SendCustomEvent(const std::string& customEventToken, const CallbackValues& customEventValues = {});
    void SendRetentionEvent(int day);
    void SendLevelEvent(int level);
    void SendStarTournamentEvent(int stars);
    void SendConsecutiveDaysLoggedInEvent(int days);
    void SendZundTotalRevenueEvent(float revenue);
    void SendZundAdvertisementRevenueEvent(float revenue);
    /// One impression. The game reports ad revenue in sums instead, through the two senders above.
    void SendAdRevenue(const MediatedAd& ad);
    /// The receipt and the content type stay on the device.
    void SendInAppPurchaseEvent(ProductTypes productType, const std::string& productId,
                                const std::string& transactionId, const std::string& receipt,
                                const std::string& currency, double amount, const std::string& contentType);

    /// Players in India reach the attribution service under another domain.
    std::string UpdateTrackerLink(const std::string& trackerLink) const;

private:
    void OnCreate() override;
    void OnApplicationFocus(bool hasFocus) override;

    void StartSdk();
    void StoreDeviceIdentifiers();
    void SendAppOpenEvent();
    void AttributionChanged(const InstallAttribution& attribution);
    void HandleAttribution(const InstallAttribution& attribution);
    void ReportCampaign(const std::string& campaign);

    std::optional<InstallAttribution> _adjustAttribution;
    int _lastAppOpenEventSentTime = 0;  // server UTC
    ZundLogController _logController{ZundLogLevels::Log, "AdjustController"};
};

}  // namespace tandix
