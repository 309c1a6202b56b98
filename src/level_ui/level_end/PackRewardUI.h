#pragma once

#include "gameplay/catalogue/CatalogueEnums.h"
#include "platform/ui/Builder.h"

namespace tandix {

class PackProgressBar;
class ParticlesWidget;

/// The full-screen panel that hands over a completed item pack and shows its items.
class PackRewardUI : public Widget {
public:
    /// The pack is granted at once; the callback runs when the player has claimed it.
    void ShowPackRewardUI(Action onPackRewardUIClosed);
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
