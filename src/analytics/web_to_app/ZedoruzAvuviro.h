#pragma once

#include <deque>

#include "analytics/web_to_app/WebToAppRecords.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/WebToAppTracker.h"

namespace tandix {

/// Tracks players who come from the web version of the game, and carries their level over. Every report goes through
/// a stored queue, so one that fails is sent again at the next start.
class ZedoruzAvuviro : public Component {
public:
    using Completion = WebToAppTracker::Completion;

    /// Null before "StarterScene".
    static ZedoruzAvuviro* Instance();

    /// Takes any link; only the first that carries web progress counts.
    void ProcessDeepLink(const std::string& deeplink);
    void RegisterInstall(const std::string& source, const WebToAppTracker::Parameters& parameters);

    // These report only for players who came through a link. Revenue is in US dollars.
    void LevelCompleted(int levelId);
    void Banner(double revenue, const std::string& networkName, const std::string& placement);
    void Interstitial(double revenue, const std::string& networkName, const std::string& placement);
    void RewardedVideo(double revenue, const std::string& networkName, const std::string& placement);
    void IAP(const std::string& productId, double amount, const std::string& currency,
             const std::string& transactionId);

    void Init(const std::string& gameId, const std::string& userId);
    void UpdateUserId(const std::string& userId);
    void ValidateDeeplink(const std::string& token, Completion onComplete);

private:
    void OnCreate() override;

    static bool IsRecordReady();
    Task RaiseLevelWhenReady(int webLevel);
    static void RaiseLevelTo(int webLevel);
    void RegisterDevice();
    void Send(const WebToAppRequest& request, Completion onComplete = {});
    void SendForWebUser(const WebToAppRequest& request);
    void FinishRequest(bool success, const std::string& guid);
    void RetryPendingRequests();
    void RetryNext(std::deque<PendingRequest> remaining, std::vector<std::string> deliveredGuids);
    void StoreQueue() const;

    PendingRequestWrapper _pending;
};

}  // namespace tandix
