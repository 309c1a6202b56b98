#pragma once

#include <map>
#include <optional>
#include <string>

#include "ads/interstitial/InterstitialConfigDTO.h"
#include "core/events/EventSystemController.h"
#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"

namespace tandix {

enum class InterstitialType {
    LevelEnd,
    PauseGame,
    ResumeLevel,
    LevelEndPreStar,
    LevelStart,
    ReturnShop,
    ReturnChestOpen,
    ReturnTeam,
    ReturnLeaderboards,
    AppOpen,
    AppResume,
    EyeBreak,
};

/// Decides whether an interstitial may interrupt the player.
class InterstitialController : public Object {
public:
    static constexpr const char* Experiment = "tnx_categorical_mab_globaladoptimization_interstitial-iap";

    InterstitialController();

    /// Does nothing unless the rules allow it; `forceShowAd` only overrides ad removal. Ad-free time swallows the
    /// ad: the facade's opened and closed events are then raised inside this call.
    void ShowInterstitial(InterstitialType type, const std::string& interstitialShowLocation, bool forceShowAd = false);
    /// The placement's switch, level gate and cooldowns.
    bool CanShowInterstitial(InterstitialType type) const;
    /// Wider than the facade's test: the premium battle pass counts too.
    bool IsAdsRemoved() const;
    /// The bandit's override, when there is one and the configuration lets it intervene.
    std::optional<InterstitialPlacementModelConfig> GetModelConfig() const;
    void SetLastWatched(InterstitialType type, int time);
    /// Seconds; depends on how many interstitials this run has shown.
    int GetGlobalInterCooldown() const;

private:
    struct InterstitialPlacement {
        InterstitialPlacementConfig config;
        int lastWatched = 0;  // server UTC
    };

    using Placements = std::map<InterstitialType, InterstitialPlacement>;

    void LoadPlacementConfigs();
    void ValidateModelResults() const;

    /// The live table starts as this one; the fetched list replaces it.
    static const Placements DEFAULT_PLACEMENTS;
    Placements _placementConfigs = DEFAULT_PLACEMENTS;
    int _interstitialsWatched = 0;
    /// The subscription ends with this controller, as every one on the bus does with its owner.
    Guid MabInitializedEventGuid;
    ZundLogController _logController{ZundLogLevels::Log, "InterstitialController"};
};

}  // namespace tandix
