#pragma once

#include "platform/ui/Builder.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

class PackProgressBar;
class ParticlesWidget;

/// The full-screen panel that hands over a completed item pack and shows its items.
class PackRewardUI : public Widget {
public:
    /// Hands over the pack that `earned` reached, filling the bar from where it stood. The pack is already the
    /// player's (`PackProgress::EarnNextPack`); the callback runs when the player has claimed it.
    void ShowPackRewardUI(const struct PackProgress& earned, Action onPackRewardUIClosed);
    void HidePackRewardUI();

private:
    void OnDisable() override;
    void BuildPanel(const struct PackProgress& progress);
    Ui BuildPreview(PairMatchPacks pack);
    Task Reveal();
    Task ShowRewardPreview();
    void OnClaimButtonClicked();

    Action _packRewardUIClosed;
    Handle<Widget> _preview, _silhouette, _claimButton;
    Handle<PackProgressBar> _progressBar;
    Handle<ParticlesWidget> _particles;
};

}  // namespace tandix
