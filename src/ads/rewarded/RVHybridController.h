#pragma once

#include <map>
#include <optional>
#include <string>

#include "ads/rewarded/RVConfigDTO.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The names of the placements that remote configuration can steer.
namespace RVType {
inline constexpr const char* StarOffer = "StarOffer";
inline constexpr const char* StoreFreeGold = "StoreFreeGold";
inline constexpr const char* EndGameFreeGold = "EndGameFreeGold";
inline constexpr const char* StarChest = "StarChest";
inline constexpr const char* LevelChest = "LevelChest";
inline constexpr const char* StoreFreeSkipIts = "StoreFreeSkipIts";
inline constexpr const char* StoreFreeAdBlock = "StoreFreeAdBlock";
}  // namespace RVType

/// Serves rewarded placements with the configured kind of ad, and with the other kind once a placement has reached its
/// limit for this run. A placement that is not configured is unlocked and always gets a video.
class RVHybridController : public Object {
public:
    RVHybridController();

    /// Ends in `onAdClosed` or `onAdFailedToDisplay`. An interstitial never calls `onAdRewarded`.
    void ShowRV(const std::string& placementType, Action onAdRewarded, Action onAdClosed, Action onAdFailedToDisplay);
    bool IsAdLoaded(const std::string& placementType) const;
    bool IsAdUnlocked(const std::string& placementType) const;
    AdType GetNextADType(const std::string& placementType) const;
    /// From `ShowRV` until its ad has ended, which is later than its reward.
    bool IsShowing() const { return _showing.has_value(); }
    void ClearCallbacks();

private:
    struct RVPlacement {
        RVPlacementConfig config;
        int watchCount = 0;  // in this run
    };

    void LoadPlacements();
    static bool IsLoaded(AdType type);
    void Follow(Event<>& event, AdType type, void (RVHybridController::*handler)());
    void OnRewarded();
    void OnClosed();
    void OnFailed();
    void CountWatch();
    void Finish(Action callback);

    std::map<std::string, RVPlacement> _rvPlacements;
    std::string _currentPlacementType;
    std::optional<AdType> _showing;
    Action _onAdRewarded;
    Action _onAdClosed;
    Action _onAdFailedToDisplay;
};

}  // namespace tandix
