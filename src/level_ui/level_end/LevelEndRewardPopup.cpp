/*
 * Celebrates a win either with progress towards the next item pack or, for a daily challenge, with
 * the gold it brought. ArrangePopup sets up the shared state through Begin, then picks one of the
 * two dialogs for Present. Once the popup has scaled in, the progress bar fills and the shared
 * panels slide in.
 */
#include "level_ui/level_end/LevelEndRewardPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/theme/Icon.h"
#include "level_ui/level_end/PackProgress.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/DailyChallengeDTO.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/ChallengeRecords.h"
#include "player/record/UserController.h"

namespace tandix {

void LevelEndRewardPopup::ArrangePopup() {
    const auto& args = Args<LevelEndRewardPopupArgs>();
    Begin(args.ChallengeDate, args.Level, true, "LevelEndReward");
    if (IsChallenge()) {
        // A challenge passes no level, which keeps the advertisement out.
        Present(ArrangeChallengeReward(), {});
    } else {
        Present(ArrangeLevelReward(), _level);
    }
}

Ui LevelEndRewardPopup::ArrangeLevelReward() {
    // The win has stored its step already; the bar shows it being taken.
    const auto& args = Args<LevelEndRewardPopupArgs>();
    PackProgress progress = PackProgress::Stored();
    // Goes back to the progress before the win, so that StartFillUI has a step to fill. Once the
    // last pack is earned there is no bar.
    if (args.ShouldIncreaseRewardProgress && !progress.isLastPackEarned)
        progress = PackProgress::OfWin(progress.pack, args.PackProgressBeforeWin);

    const Ui pack = Well().Gap(8);
    if (progress.isLastPackEarned) {
        pack.With(Picture(Icon::ItemPack).Size(200).Bob())
            .With(Label("Every item pack collected!", Theme::Strong.Sized(46)));
    } else {
        pack.With(Label("Next item pack", Theme::Strong.Sized(46)))
            .With(PackSilhouette(progress.pack, 210, Color::Black().WithAlpha(0.4f)))
            .With(View<PackProgressBar>(progress).Size(640, 68).Bind(_progressBar));
    }
    return Dialog("Well Done!", {BuildClearHeader(fmt::format("Level {}\nClear", _level - 1)), pack,
                                 BuildButtons(BuildNextButton())});
}

Ui LevelEndRewardPopup::ArrangeChallengeReward() {
    // The level paid it with the win.
    const int gold = Controllers().ConfigController->DailyChallengeConfig->challengeCoinRewards;

    const auto completion = Controllers().DailyChallengeController->GetDailyChallengeCompletion(_challengeDate);
    // Parts that do not apply become empty elements: gold of 0, for instance, leaves out the coin
    // well. Given no main button, BuildButtons supplies Continue.
    const UiList content = {
        BuildClearHeader(DailyChallengeController::GetLongDateString(_challengeDate)),
        completion == DailyChallengeCompletion::SameDayCompleted ? Label("Cleared on the day itself!", Theme::Strong)
                                                                 : Ui(),
        gold > 0 ? Well({Picture(Icon::Gold2).Size(190).Bob(), Label(std::to_string(gold), Theme::Huge)}).Horizontal()
                 : Ui(),
        BuildButtons({}),
    };
    return Dialog("Challenge Clear!", content).Ribbon(Theme::Orange);
}

void LevelEndRewardPopup::OnPopupScaleCompleted() {
    // The flag is cleared as it is read, so the fill plays once even if this method runs again.
    // Run does not wait for the fill, so the panels slide in meanwhile.
    if (_progressBar && std::exchange(Args<LevelEndRewardPopupArgs>().ShouldIncreaseRewardProgress, false))
        Run(StartFillUI());
    ShowPanels(0.2f);
}

Task LevelEndRewardPopup::StartFillUI() {
    co_await Seconds(0.25f);
    co_await _progressBar->Fill(1);
}

}  // namespace tandix
