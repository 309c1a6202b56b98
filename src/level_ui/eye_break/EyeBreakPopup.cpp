/*
 * Shows a random rest phrase and a loading bar for a few seconds, then asks the eye break
 * controller for the ad. Laying out the popup binds the bar that the task fills, so the layout has
 * to come first.
 */
#include "level_ui/eye_break/EyeBreakPopup.h"

#include "ads/eye_break/EyeBreakSoundController.h"
#include "core/theme/Icon.h"
#include "level_ui/common/Pieces.h"
#include "level_ui/eye_break/BreakStatus.h"
#include "level_ui/eye_break/EyeBreakController.h"
#include "platform/runtime/Random.h"

namespace tandix {
namespace {

constexpr const char* Phrases[] = {
    "Look at something far away for a moment.",   "Blink slowly a few times. Ahh, that's better!",
    "Close your eyes and take a deep breath.",    "Roll your shoulders and sit up tall.",
    "Look left, look right, look up, look down.", "Rested eyes spot pairs faster!",
    "Give your fingers a little stretch.",        "Relax. The clock is waiting for you.",
};

}  // namespace

void EyeBreakPopup::ArrangePopup() {
    const char* phrase = Phrases[Random::Cosmetic().Range(0, std::ssize(Phrases))];
    const UiList content = {
        Picture(Icon::Eye).Size(340).Bob().With(Sparkles()),
        Label(phrase, Theme::Strong),
        ProgressBar(0, Theme::Blue).Bind(_loadingBar),
        Label("The level goes on after a short ad.", Theme::Caption),
    };
    Add(PopupColumnBelowHud({BreakStatus(Args<EyeBreakPopupArgs>().EyeBreakController->GetScene()),
                             Dialog("Eye Break", content).Ribbon(Theme::Green)}));
    EyeBreakSoundController::PlayOpeningAudio();
}

Task EyeBreakPopup::FillLoadingBar() {
    constexpr int Steps = 10;
    // Real time is used throughout: 0.8 seconds of rest and then 10 steps of 0.3 make 3.8 seconds
    // before the ad is asked for.
    co_await RealSeconds(0.8f);
    for (int step = 1; step <= Steps; ++step) {
        co_await RealSeconds(0.3f);
        _loadingBar->SetValue(float(step) / Steps);
    }
    const auto& args = Args<EyeBreakPopupArgs>();
    // The caller's close action is handed on, to run at the end of the whole break. The popup
    // itself closes through the second action, when the ad opens or fails.
    args.EyeBreakController->ShowMidLevelInterstitial(args.OnPopupClose, {this, [this] { ClosePopup(); }});
}

}  // namespace tandix
