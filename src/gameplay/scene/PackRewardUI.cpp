/*
 * Shows the items of an earned pack in a panel that is built anew for a showing and cleared when
 * disabled. `ShowPackRewardUI` keeps the callback, builds the widgets and starts `Reveal`, which
 * fades the panel in, fills the bar, swaps the silhouette for the item cards and then pops the
 * claim button in. A tap on the button hides the panel and runs the callback.
 */
#include "gameplay/scene/PackRewardUI.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/audio/ButtonSound.h"
#include "economy/catalogue/PairController.h"
#include "gameplay/item/PairMatchItem.h"
#include "level_ui/common/Pieces.h"
#include "level_ui/level_end/PackProgress.h"

namespace tandix {
namespace {

/// The catalogue gives preview positions and scales in canvas units, of which an item measures this many.
constexpr float PreviewUnits = 72;

Ui PreviewCard(const PairMatchItemConfig& config) {
    const auto model = Model3D().Size(230);
    PairMatchItem& item = PairMatchItem::Create(model->Stage(), config.PairMatchItemType);
    // Converts canvas units to the item's own: a preview offset of 36 becomes 36 / 72 = 0.5. The
    // scale below is divided in the same way.
    item.GetNode().SetLocalPosition(config.PreviewPosition / PreviewUnits);
    item.GetNode().SetLocalEuler(config.PreviewRotation);
    item.GetNode().SetLocalScale(config.PreviewScale / PreviewUnits);
    item.MeshNode().SetLocalPosition(Vec3(0));
    item.PreparePairMatchItem(&config);
    return Card({model, Label(config.PairMatchItemName, Theme::Strong.Sized(34)).SingleLine().Plain()})
        .Gap(0)
        .Width(290)
        .Padding({14, 8, 14, 24});
}

}  // namespace

void PackRewardUI::ShowPackRewardUI(const PackProgress& earned, Action onPackRewardUIClosed) {
    _packRewardUIClosed = std::move(onPackRewardUIClosed);
    SetVisible(false);  // ends an earlier showing
    SetVisible(true);
    BuildPanel(earned);
    Run(Reveal());
}

// `Bind` fills the handles that `Reveal` follows, so the panel must be built before that task is
// started.
void PackRewardUI::BuildPanel(const PackProgress& progress) {
    const UiList stage = {
        Rays(1300),
        PackSilhouette(progress.pack, 380, Color::Black().WithAlpha(0.55f)).Pin(Anchor::Center).Bind(_silhouette),
        BuildPreview(progress.pack).Alpha(0).Bind(_preview),
    };
    const Ui claim = Button("Claim")
                         .FontSize(76)
                         .Size(520, 170)
                         .Shine()
                         .Hidden()
                         .Named("claim")
                         .Bind(_claimButton)
                         .OnTap(this, &PackRewardUI::OnClaimButtonClicked);
    // The claim button is hidden at first, but its stack has a fixed height of 170, so the column
    // does not shift when the button pops in.
    const UiList content = {
        Label("New Items!", Theme::Huge),
        Stack(stage).MinSize(900, 700),
        View<PackProgressBar>(progress).Size(720, 80).Bind(_progressBar),
        Stack({claim}).Height(170),
    };
    Add(Ground());
    Add(Column(content).Gap(44).Padding({0, 100, 0, 180}));
    Add(Particles().Cover().Bind(_particles));
}

Ui PackRewardUI::BuildPreview(PairMatchPacks pack) {
    auto configs = Controllers().PairController->GetPairMatchItemConfigsFromPack(pack);
    // Sorting comes before the cut, so a pack that is too large keeps the items with the lowest
    // preview order. Items of equal order stay in the sequence in which the catalogue gave them.
    std::ranges::stable_sort(configs, {}, &PairMatchItemConfig::PreviewOrder);
    if (configs.size() > MaxPackSize) configs.resize(MaxPackSize);

    // Four items form two rows of two. Other counts use rows of three, so five items give a row of
    // three and a row of two.
    const size_t columns = configs.size() == 4 ? 2 : 3;
    UiList rows;
    for (size_t i = 0; i < configs.size(); ++i) {
        // Index 0 opens the first row, so `rows.back()` below has a row to refer to.
        if (i % columns == 0) rows.push_back(Row().Gap(20));
        rows.back().With(PreviewCard(*configs[i]));
    }
    return Column(rows).Gap(20);
}

Task PackRewardUI::Reveal() {
    SetAlpha(0);
    co_await TweenAlpha(1, 0.2f);
    co_await _progressBar->Fill(0.6f);
    co_await ShowRewardPreview();
    PopIn(*_claimButton);
}

Task PackRewardUI::ShowRewardPreview() {
    constexpr float Duration = 0.6f;
    _silhouette->TweenAlpha(0, Duration);
    // Both fades start together and last 0.6 seconds, so waiting for this one is enough before the
    // silhouette is hidden.
    const Tween fade = _preview->TweenAlpha(1, Duration);

    co_await FixedStep();
    Controllers().AudioController->PlaySoundOneShot(AudioController::PackRewardOpenAudioClip);
    _particles->Burst(Vec2(0, 120), 48, 620);
    co_await fade;
    _silhouette->SetVisible(false);
}

void PackRewardUI::OnClaimButtonClicked() {
    PlayButtonClick();
    _claimButton->SetInteractable(false);
    HidePackRewardUI();
}

void PackRewardUI::HidePackRewardUI() {
    SetVisible(false);
    // The callback is taken out of the member before it runs. It may therefore show another pack,
    // which stores a new callback, without that one being wiped afterwards.
    std::exchange(_packRewardUIClosed, {})();
}

void PackRewardUI::OnDisable() {
    KillTweens();
    Clear();
}

}  // namespace tandix
