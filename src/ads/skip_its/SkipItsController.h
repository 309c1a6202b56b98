#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/skip_its/UseSkipItLocations.h"
#include "platform/runtime/Component.h"
#include "player/record/SkipItsDTO.h"

namespace tandix {

enum class ProductTypes;

/// Skip-its: tokens that are spent instead of watching a rewarded video.
class SkipItsController : public Component {
public:
    static constexpr const char* Experiment = "tnx_categorical_mab_nplusiap_skipits";

    bool GetSkipItsEnabled() const;
    int GetSkipIts() const;
    /// They are switched on and the player has some.
    bool GetShowSkipItsButton() const { return GetSkipItsEnabled() && GetSkipIts() > 0; }
    /// "99+" from 100 up.
    std::string GetTruncatedSkipItsString() const;
    bool ShouldShowSkipItsTutorialPopup() const;

    /// The stored switch of that kind of screen, whatever the balance.
    bool GetUseSkipItLocation(UseSkipItLocations location) const;
    /// That kind of screen spends a skip-it in place of a video: its switch is on and the player has one.
    bool UsesSkipItsAt(UseSkipItLocations location) const {
        return GetShowSkipItsButton() && GetUseSkipItLocation(location);
    }
    void OnUseSkipItToggleClicked(UseSkipItLocations location);
    /// Spends one, after which the caller grants its reward. False when the player has none.
    bool UseSkipIt(const std::string& source);

    // Packs
    const SkipItsDTO& GetSkipItsConfig() const;
    /// The bandit's when it may intervene and has picked enough, else the configured ones.
    std::vector<SkipItsDTO::SkipItsOfferConfig> GetSkipItOfferConfigs() const;
    /// None, with an error line, for a product outside the skip-it family.
    std::optional<ProductTypes> GetSkipItProductTypeFromOfferConfig(const SkipItsDTO::SkipItsOfferConfig& offer) const;
    /// What a bought product grants; 0 when no current pack sells it.
    int GetSkipItsForOffer(ProductTypes type) const;

    // The limited offer
    int GetLimitedSkipItOffersRemaining() const;  // may be negative
    int GetLimitedSkipItOfferLimit() const;       // 0 for no limit
    int GetRemainingTimeStampToNextRvSkipIt() const;
    /// Restocks it if its refresh time has passed.
    void ResetSkipItRefresh();

private:
    void OnStart() override;
    void ValidateModelResults() const;
};

}  // namespace tandix
