#pragma once

#include <limits>
#include <string>
#include <vector>

#include "economy/purchase/ProductTypes.h"
#include "gameplay/catalogue/CatalogueEnums.h"
#include "platform/runtime/Component.h"

namespace tandix {

struct SeasonalEventReward;

enum class SeasonalEventType { Holiday, Color };

/// What a seasonal product gives.
struct SeasonalEventIAPBundleDTO {
    ProductTypes ProductType{};
    int Currency = 0;        // gold
    int Boosters = 0;        // of each kind
    int MultiplierTime = 0;  // minutes
};

/// The event in which matches score towards a track of rewards. No run is loaded, so it is never active, its texts
/// and pictures are empty, and nothing multiplies a match.
class SeasonalEventController : public Component {
public:
    Event<> OnAvailabilityUpdated;

    bool IsEventActive() const { return false; }
    int GetUnlockLevel() const { return std::numeric_limits<int>::max(); }
    std::string GetCurrentEventID() const { return {}; }
    SeasonalEventType GetEventType() const { return SeasonalEventType::Holiday; }
    /// The tags of the items whose matches score.
    std::vector<PairMatchTags> GetEventTags() const { return {}; }
    /// The run's word for its points.
    std::string GetMatchesName() const { return {}; }
    bool ShowFloater() const { return false; }

    // Asset names.
    std::string GetEventIcon() const { return {}; }
    std::string GetEventBackgroundSprite() const { return {}; }

    /// The points that a tier needs, or 0 when there is no such tier.
    int GetMatchScoreReq(int /*index*/) const { return 0; }
    /// Null when there is no such tier.
    const SeasonalEventReward* GetReward(int /*index*/) const { return nullptr; }
    /// Whether no tier is left to reach, which holds for an empty track too.
    bool HasCompletedEventRewards() const { return true; }

    // The points of one match, before and after the multipliers.
    int GetBaseMatchScore() const { return 1; }
    int GetMatchScore() const { return 1; }

    float GetTotalMatchMultiplier() const { return 1; }
    float GetCurrentRVBoosterMult() const { return 1; }
    bool IsRVBoosterActive() const { return false; }
    bool IsIAPMultiplierPurchased() const { return false; }
    /// The introduction to the run, in the look of its type.
    void ShowStarterPopup(Action onPopupClose) { onPopupClose(); }
    /// Whether the offer was queued.
    bool TryShowIAPMultiplierPopup(bool /*forceShow*/) { return false; }

    // Without a booster there is no bonus step that could run out during a level.
    void SaveStartOfLevelBonusMultiplier() {}
    void CheckBonusMultiplierExpired() {}
    bool DidBonusMultiplierExpireInLevel() const { return false; }
    void ShowBonusBoosterMultiplierTimeoutWarningPopup() {}

    /// Any other product is logged as an error and gets the smallest bundle.
    const SeasonalEventIAPBundleDTO& GetSeasonalEventBundleInfo(ProductTypes type) const;
};

}  // namespace tandix
