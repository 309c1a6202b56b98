/*
 * Shows the streak as a picture with stars beside a progress bar. AnimateTo changes the stored
 * tier at once, then fills the bar and swaps the picture in parallel.
 */
#include "level_ui/boosters/CrownRushPanel.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float PictureSide = 160;

int NumberOf(CrownRushTiers tier) {
    // Keeps a tier value out of range from adding stars or overfilling the bar.
    return std::clamp(static_cast<int>(tier), 0, CrownRushPanel::TierCount);
}

}  // namespace

Ui CrownRushPanel::TierPicture(CrownRushTiers tier, float side) {
    UiList stars;
    for (int i = 0; i < NumberOf(tier); ++i) stars.push_back(Picture(Icon::Star).Size(side * 0.3f));
    return Stack({Picture(Icon::Ufo).Size(side).Grey(stars.empty()), Row(stars).Gap(0).At(Anchor::Bottom)});
}

void CrownRushPanel::BuildLayout() {
    const UiList streak = {Label("UFO Bonus", Theme::Purple.Text(46)),
                           ProgressBar(0, Theme::Yellow).Size(380, 60).Bind(_bar)};
    // The picture has a stack of its own, so SwapPicture can clear it without removing the
    // particles.
    const Ui picture = Stack({Stack({TierPicture(_tier, PictureSide)}).Bind(_picture), Particles().Bind(_particles)});
    Card(Theme::Purple, {picture, Column(streak).Gap(6), std::exchange(_button, {})})
        .Horizontal()
        .Gap(20)
        .Padding({28, 12, 28, 24})
        .FillWidth();
    _bar->SetProgress(NumberOf(_tier), TierCount);
}

void CrownRushPanel::AnimateTo(CrownRushTiers tier) {
    // Stores the new tier and compares the old one in a single step; SwapPicture reads the stored
    // tier later.
    if (std::exchange(_tier, tier) == tier) return;
    Animate(_bar->Value(), float(NumberOf(tier)) / TierCount, 0.8f, [this](float fill) { ShowFill(fill); });
    Run(SwapPicture());
}

void CrownRushPanel::ShowFill(float fill) {
    _bar->SetValue(fill);
    // The factor belongs to a TierCount of 3 and must change with it.
    _bar->SetText(fmt::format("{}/{}", FloorToInt(fill * 3.02f), TierCount));  // so that two thirds read 2
}

Task CrownRushPanel::SwapPicture() {
    co_await Seconds(0.2f);
    _particles->Burst();
    co_await Seconds(0.1f);
    _picture->Clear();
    _picture->Add(TierPicture(_tier, PictureSide));
    // The start must differ from 1, as the curve multiplies that gap of -0.02: at -16 the scale is
    // 1.34, at 4 it is 0.94.
    _picture->SetScale(1.02f);
    // The curve dips far below 0, which swells the picture well beyond where it starts.
    _picture->TweenScale(1, 0.6f).Ease(Curve{{0, 0}, {0.3f, -16}, {0.7f, 4}, {1, 1}});
}

}  // namespace tandix
