/*
 * Builds a row of candy stretches with a marker for each, then fills them either at once or as a
 * timed animation. Initialize creates the bars, labels, emitters and markers in parallel vectors
 * that share one index, so it has to run before UpdateProgress. UpdateProgress snaps the stretches
 * in a plain loop or starts a coroutine kept in _track, and both ways settle a stretch's marker
 * only after its bar. Reset and UpdateProgress stop that coroutine first, so that only one writer
 * moves the bars.
 */
#include "events/pinata/PinataPartyProgressbar.h"

#include <cmath>

#include "events/pinata/PinataPartyProgressButtonView.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataViewConfigs.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ParticlesWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"

namespace tandix {
namespace {

constexpr float SparkInterval = 0.08f;  // real seconds between an emitter's bursts while it plays

}  // namespace

void PinataPartyProgressbar::BuildLayout() {
    SetSize({Width + 60, 200});
    Add(Row().Gap(0).Pin(Anchor::Center, 0, -45).Bind(_empty));
    Add(Picture("🍬").Size(96).Pin(Anchor::Left, -20, -45).Bind(_candyIcon));
}

void PinataPartyProgressbar::Initialize(PinataPartySystem& party) {
    // A second call returns here, even with another party, so the widgets are never added twice.
    if (std::exchange(_isInitialized, true)) return;
    _party = &party;
    const PinataPartyConfigs& configs = party.GetPinataPartyConfigs();
    const int count = std::min(configs.MaximumPinatas, party.GetPinataCount());
    const auto& infos = PinataPartyViewConfigs::Shipped().ViewsInfos;
    // The max keeps an empty party from dividing by zero. With 4 pinatas a stretch is 840 / 4 =
    // 210 wide and its bar 202.
    const float width = Width / static_cast<float>(std::max(count, 1));
    for (int i = 0; i < count; ++i) {
        Widget* stretch = _empty->Add(Stack({ProgressBar(0, Theme::Yellow).Size(width - 8, 58),
                                             Label(Theme::Small).FontSize(38).SingleLine().Pin(Anchor::Center, -20, 0),
                                             Particles().Size(10, 10).NoInput()})
                                          .Size(width, 70));
        // The label and the emitter are found by their place in the Stack above, so reordering its
        // children breaks these lookups.
        _progressImages.emplace_back(stretch->GetNode().FindInChildren<ProgressBarWidget>());
        _progressTexts.emplace_back(stretch->GetNode().Children()[1]->Find<LabelWidget>());
        _fillBarParticle.emplace_back(stretch->GetNode().Children()[2]->Find<ParticlesWidget>());
        // Without a configured position the marker goes to its stretch's right end: at width 210,
        // index 1 gives 420.
        const float x = i < static_cast<int>(infos.size()) ? infos[i].IconXPosition : width * (i + 1);
        auto* marker = static_cast<PinataPartyProgressButtonView*>(
            Add(View<PinataPartyProgressButtonView>(party, i).Pin(Anchor::Left, 30 + x - 60, 45)));
        marker->Initialize({this, &PinataPartyProgressbar::HideAllRewardViews});
        _pinataButtonViews.emplace_back(marker);
    }
    Reset();
}

void PinataPartyProgressbar::UpdateProgress(const PinataPartyProgressData& data,
                                            const std::vector<PinataPartyProgressBarData>& stretches, bool playAnim) {
    // An animation still running would go on overwriting the values set below.
    _track.Stop();
    if (playAnim) {
        _track = Run(Animate(data, stretches));
        return;
    }
    for (const PinataPartyProgressBarData& stretch : stretches) {
        // The first index past the built stretches ends the loop, so the list is expected in
        // ascending order.
        if (stretch.Index >= static_cast<int>(_progressImages.size())) break;
        Snap(stretch);
        MarkerTest(stretch.Index, data, false);
    }
}

// Both parameters are copies because the coroutine outlives the call that started it; references
// would dangle after the first co_await.
Task PinataPartyProgressbar::Animate(PinataPartyProgressData data, std::vector<PinataPartyProgressBarData> stretches) {
    for (const PinataPartyProgressBarData& stretch : stretches) {
        if (stretch.Index >= static_cast<int>(_progressImages.size())) break;
        _progressTexts[stretch.Index]->SetVisible(true);
        co_await AnimateStretch(stretch);
        co_await RealSeconds(0.1f);
        MarkerTest(stretch.Index, data, true);
    }
}

// The stretch fills from where it stands, counting its candies, with the candy spinning beside it.
Task PinataPartyProgressbar::AnimateStretch(PinataPartyProgressBarData stretch) {
    ProgressBarWidget& bar = *_progressImages[stretch.Index];
    LabelWidget& text = *_progressTexts[stretch.Index];
    // Starting from the bar's current value means a later update animates only the newly gained
    // part.
    const float start = bar.Value();
    if (start >= stretch.EndProgress) {
        bar.SetValue(stretch.EndProgress);
        text.SetVisible(stretch.EndProgress < 0.99f);
        text.SetText(fmt::format("{}/{}", stretch.CurrentCandies, stretch.EndCandies));
        co_return;
    }
    _candyIcon->GetNode().TweenLocalRotateBy({0, 0, -360}, _animationDuration).Ease(Ease::Linear).Unscaled();
    ParticlesWidget& emitter = *_fillBarParticle[stretch.Index];
    // The emitter's offset counts from the bar's centre: at fill 0.25 of a 202-wide bar it is -101
    // + 50.5 = -50.5.
    const float barWidth = bar.Widget::GetSize().x;
    int lastShown = -1;
    // One interval below zero, so the first frame already bursts.
    float lastSpark = -SparkInterval;
    for (float elapsed = 0;; elapsed += Time::RealDelta()) {
        const float t = std::clamp(elapsed / _animationDuration, 0.0f, 1.0f);
        const float fill = start + (stretch.EndProgress - start) * t;
        bar.SetValue(fill);
        // The emitter plays at the fill's edge while the stretch fills.
        emitter.SetOffset({-barWidth / 2 + Clamp01(fill) * barWidth, 0});
        if (elapsed - lastSpark >= SparkInterval) {
            lastSpark = elapsed;
            emitter.Burst(Vec2(0), 4, 70);
        }
        // The count follows the fill, not CurrentCandies: 0.52 of 10 candies shows 5.
        const int shown = static_cast<int>(std::nearbyint(fill * static_cast<float>(stretch.EndCandies)));
        text.SetText(fmt::format("{}/{}", shown, stretch.EndCandies));
        if (shown != std::exchange(lastShown, shown) && lastShown >= 0) {
            // Counts can change faster than a pop grows and shrinks back, so the earlier tween is
            // dropped before a new one starts.
            text.KillTweens();
            text.GetNode()
                .TweenScale(_scaleAmount, _scaleDuration)
                .Ease(Ease::OutBack)
                .Unscaled()
                .OnComplete(&text, [&text, this] {
                    text.GetNode().TweenScale(1, _scaleDuration).Ease(Ease::InBack).Unscaled();
                });
        }
        // Tested after drawing, so the frame with t = 1 is shown before the loop ends.
        if (t >= 1) break;
        co_await Frames(1);
    }
    emitter.Stop();
    // Sets the exact end value, which the float interpolation can miss slightly.
    bar.SetValue(stretch.EndProgress);
    Finished(stretch);
}

void PinataPartyProgressbar::Snap(const PinataPartyProgressBarData& stretch) {
    _progressImages[stretch.Index]->SetValue(stretch.EndProgress);
    const int shown =
        static_cast<int>(std::nearbyint(Clamp01(stretch.EndProgress) * static_cast<float>(stretch.EndCandies)));
    // Shown before Finished runs, since Finished hides the label again on a full stretch.
    _progressTexts[stretch.Index]->SetVisible(true);
    _progressTexts[stretch.Index]->SetText(fmt::format("{}/{}", shown, stretch.EndCandies));
    Finished(stretch);
}

// Fullness is decided by the whole candy counts, which avoids comparing float fills. The green
// swatch then stays until Reset.
void PinataPartyProgressbar::Finished(const PinataPartyProgressBarData& stretch) {
    if (stretch.CurrentCandies != stretch.EndCandies) return;
    _progressImages[stretch.Index]->SetSwatch(Theme::Green);
    _progressTexts[stretch.Index]->SetVisible(false);
}

void PinataPartyProgressbar::MarkerTest(int index, const PinataPartyProgressData& data, bool playAnim) {
    PinataPartyProgressButtonView& marker = *_pinataButtonViews[index];
    const auto& levels = _party->GetPinataPartyConfigs().LevelData;
    // Claimed is tested first because a claimed pinata normally meets its candy requirement too.
    // With RewardIndex 2, markers 0 and 1 are claimed, and marker 2 is claimable once its candies
    // are collected.
    if (index < data.RewardIndex) return marker.ClaimedReward(playAnim);
    if (data.CollectedCandies >= levels[index].RequiredCandies) return marker.PlayClaimableAnimation();
    marker.StopClaimableAnimation();
}

// Returns the existing widgets to their starting look without rebuilding them, so Initialize isn't
// needed again.
void PinataPartyProgressbar::Reset() {
    _track.Stop();
    for (auto& emitter : _fillBarParticle) emitter->Stop();
    for (auto& marker : _pinataButtonViews) marker->UnclaimedState();
    for (auto& bar : _progressImages) {
        bar->SetValue(0);
        bar->SetSwatch(Theme::Yellow);
    }
    for (auto& text : _progressTexts) text->SetVisible(false);
}

void PinataPartyProgressbar::HideAllRewardViews() {
    for (auto& marker : _pinataButtonViews) marker->HideView();
}

float PinataPartyProgressbar::Fill(int index) const {
    return _progressImages.at(index)->Value();
}

bool PinataPartyProgressbar::IsSparking(int index) const {
    return _fillBarParticle.at(index)->IsPlaying();
}

std::string PinataPartyProgressbar::StretchText(int index) const {
    // A hidden label keeps its old text, so visibility decides whether that text or an empty
    // string is returned.
    const LabelWidget& text = *_progressTexts.at(index);
    return text.IsVisible() ? text.Text() : std::string();
}

}  // namespace tandix
