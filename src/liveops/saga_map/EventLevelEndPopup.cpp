/*
 * Builds the result dialog of a saga map stage and pays the stage's reward as it does so. On a win
 * it looks for the owed stage among the unclaimed rewards, shows its goods and claims it through
 * the event controller; on a loss it shows the item to collect. Continue and closing both lead to
 * OnBackButtonClicked, which returns to the menu scene.
 */
#include "liveops/saga_map/EventLevelEndPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "core/util/GameConstants.h"
#include "economy/catalogue/PairController.h"
#include "economy/rewards/ItemRewards.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "platform/ui/Ui.h"
#include "player/profile/ProfileController.h"

namespace tandix {

RewardEntries EventLevelEndPopup::SetupRewards(const EventMilestone& stage) {
    RewardEntries entries;
    const auto times = [](int amount) { return fmt::format("x{}", amount); };
    if (stage.coinReward > 0) entries.push_back({GoldPicture(stage.coinReward), std::to_string(stage.coinReward)});
    // The stored amount is multiplied by 60 for the time text: 90 goes in as 5400.
    if (stage.infiniteLifeReward > 0)
        entries.push_back(
            {LifePicture(true), TimeController::GetPrettyTimeText(stage.infiniteLifeReward * 60, false, true)});
    if (stage.skipItReward > 0) entries.push_back({Icon::SkipIt, times(stage.skipItReward)});
    const std::pair<PowerUpTypes, int> boosters[] = {{PowerUpTypes::Hint, stage.hintReward},
                                                     {PowerUpTypes::FreezeTime, stage.freezeReward},
                                                     {PowerUpTypes::Magnet, stage.magnetReward},
                                                     {PowerUpTypes::ExtraTime, stage.timeReward}};
    for (const auto& [type, amount] : boosters) {
        if (amount > 0) entries.push_back({BoosterPicture(type), times(amount)});
    }
    if (!stage.rewardId.empty()) {
        // A sticker without a known picture adds no entry, so the list can come back empty for a
        // stage that does have a reward.
        if (const std::optional<Image> sticker = Controllers().ProfileController->GetSpriteForStickerId(stage.rewardId))
            entries.push_back({*sticker, ""});
    }
    if (stage.adBlockReward > 0) entries.push_back({Icon::NoAds, times(stage.adBlockReward)});
    return entries;
}

void EventLevelEndPopup::ArrangePopup() {
    SagaMapEventController& event = *Controllers().SagaMapEventController;
    const auto& args = Args<EventLevelEndPopupArgs>();
    const bool isWin = args.IsWin;
    UiList content;
    std::string title = "Stage Lost";
    if (isWin) {
        title = "Stage Won!";
        // Only a win that the map counted pays, and only what it still owes: a stage won after the event's slot
        // ended, or whose reward was already taken, shows no reward.
        const int owed = args.StageRewardOwed;
        const std::vector<EventMilestone>* unclaimed = event.GetUnclaimedRewards();
        // Stays null if nothing is owed or no unclaimed entry has the owed number; the win is then
        // shown without a reward.
        const EventMilestone* milestone = nullptr;
        if (owed > 0 && unclaimed)
            for (const EventMilestone& candidate : *unclaimed)
                if (candidate.number == owed) milestone = &candidate;
        content.push_back(Prize(StyledPicture(event, "progress", "mascot", "🐻"), 240));
        const RewardEntries entries = milestone ? SetupRewards(*milestone) : RewardEntries();
        if (milestone && milestone->HasRewards()) {
            // The pointer leads into the controller's list of unclaimed rewards, and claiming
            // takes the entry out of that list. The copy keeps the number and goods valid whatever
            // happens to the list.
            const EventMilestone paid = *milestone;
            // With no picture to show, the text promises no reward, but the claim below still
            // runs.
            if (entries.empty()) {
                content.push_back(Label(fmt::format("You beat challenge {}!", paid.number)).Lines(2));
            } else {
                content.push_back(Label(fmt::format("You beat challenge {}! Your reward:", paid.number)).Lines(2));
                content.push_back(Well({RewardRow(entries, 170, 4)}).FillWidth().Named("stage-rewards"));
            }
            // Paid while the dialog is being built, so the grant does not depend on the player
            // tapping Continue.
            event.ClaimMilestoneRewards(paid);
        } else {
            content.push_back(Label("You beat the challenge!").Lines(2));
        }
    } else {
        // A loss leaves the count of won stages as it was, so the item asked for is still that of
        // the stage just lost.
        const Image item = Controllers().PairController->GetPairMatchItemIconByType(event.GetItemToCollect());
        content.push_back(Prize(item, 220));
        content.push_back(
            Label("The clock ran out before every item was found. Collect more items and try the stage again!")
                .Lines(3));
    }
    content.push_back(
        Button("Continue").Shine().Named("continue").OnTap(this, &EventLevelEndPopup::OnBackButtonClicked));
    Add(Dialog(title, content)
            .Ribbon(isWin ? Theme::Green : Theme::Red)
            .OnClose(this, &EventLevelEndPopup::OnBackButtonClicked));
}

void EventLevelEndPopup::OnBackButtonClicked() {
    // Several controls lead here, and a second tap during the closing would start the scene change
    // twice; the flag lets the first one through.
    if (std::exchange(_isLeaving, true)) return;
    PlayClickButtonAudio();
    ClosePopup(true, {Unowned, [] {
                          Controllers().SceneLoadingController->OpenScene(GameConstants::MenuScene, true);
                          // SagaMapEventController::LevelStarted charges the map while this flag
                          // is set, so it is cleared before an ordinary level can begin.
                          Controllers().SessionDataController->IsEventLevel = false;
                      }});
}

}  // namespace tandix
