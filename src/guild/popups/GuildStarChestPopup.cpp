/*
 * Shows the team's star chest and lets the player claim a share. Opening it waits for a full sync,
 * asks for the active team event, and then shows the chest, a warning, or nothing if another event
 * is running. The chest's data is kept, because the state is arranged from it again after some
 * claim answers. Answers can arrive late, so each callback checks IsPopupClosed before touching a
 * widget.
 */
#include "guild/popups/GuildStarChestPopup.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "core/util/CommonUtil.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "guild/GuildTexts.h"
#include "guild/badges/GuildBadgeController.h"
#include "guild/star_chest/GuildStarChestController.h"
#include "guild/views/RankedRow.h"
#include "platform/ui/Ui.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "player/sync/SyncGate.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {
namespace {

GuildStarChestController& Chests() {
    return *Controllers().GuildStarChestController;
}

// Taller screens show more members: 520 units on a 9:16 screen.
constexpr float GuildChestMembersScrollRectHeightMultiplier = 292.5f;

}  // namespace

void GuildStarChestPopup::ArrangePopup() {
    const UiList header = {
        Picture().Size(150).Bind(_badgeImage),
        Label(Theme::Heading).Plain().SingleLine().AlignLeft().Grow().Bind(_guildNameText),
    };
    const UiList progress = {
        Stack({Rays(380), Picture(Icon::ChestPurple).Size(260).Bob().Bind(_chestImage)}),
        ProgressBar(0, Theme::Yellow).Width(640).Bind(_progressBar),
        Row({Picture(Icon::Star).Size(60), Label(Theme::Strong).Bind(_remainingProgressText)}).Gap(8),
        Row({Picture(Icon::Clock).Size(56), View<CountdownLabel>(Theme::Strong).Bind(_countdown)})
            .Gap(8)
            .Bind(_countdownRow),
        Label(Theme::Strong).Bind(_progressText),
        Label(Theme::Body).Bind(_progressDescriptionText),
        Column({Label("Your share is ready!", Theme::Strong),
                Button("Claim")
                    .Shine()
                    .Named("claimchest")
                    .OnTap(this, &GuildStarChestPopup::OnClaimGuildStarChestRewardButtonClicked)
                    .Bind(_claimButton)})
            .Gap(10)
            .Hidden()
            .Bind(_claimState),
    };
    // The member list takes its height from the screen: at 9:18 it is 292.5 / 0.5 = 585 units.
    const UiList content = {
        Row(header).Gap(20).FillWidth(),
        Column(progress).Gap(10),
        Panel(Theme::DarkPanel, {Scroll().Gap(10).Fill().Bind(_memberList)})
            .Height(GuildChestMembersScrollRectHeightMultiplier / CommonUtil::AspectRatio())
            .FillWidth()
            .Padding(12),
    };
    // The three states lie on top of each other and start hidden; the code below shows the one
    // that applies.
    const UiList states = {
        Column(content).Gap(16).Hidden().Bind(_content),
        Spinner().Size(150).Hidden().Bind(_preloader),
        Column({Picture(Icon::NoConnection).Size(200), Label(Theme::Strong).Bind(_warningText)})
            .Gap(16)
            .Hidden()
            .Bind(_warning),
    };
    Add(Dialog("Team Chest", {Stack(states).MinSize(784, 500)})
            .Ribbon(Theme::Purple)
            .OnClose(this, &GuildStarChestPopup::OnCloseButtonClicked));
}

// The event is asked for only after the sync. The second callback is the way out when the sync
// fails: it ends the loading and shows the warning.
void GuildStarChestPopup::OnStart() {
    SetLoading(true);
    WhenFullySynced(
        {this,
         [this] {
             if (IsPopupClosed()) return;
             Controllers().GuildController->GetActiveGuildEvent({this, &GuildStarChestPopup::OnActiveEvent});
         }},
        {this, [this] {
             if (IsPopupClosed()) return;
             SetLoading(false);
             ShowWarning();
         }});
}

// Only the spinner and the claim button change, so a chest already on show stays visible while a
// claim runs.
void GuildStarChestPopup::SetLoading(bool loading) {
    _preloader->SetVisible(loading);
    _claimButton->SetInteractable(!loading);
}

void GuildStarChestPopup::ShowWarning() {
    _warningText->SetText(GuildTexts::WarningText());
    _warning->SetVisible(true);
}

void GuildStarChestPopup::OnActiveEvent(ReturnCodes code, const GetActiveGuildEventResponseDTO* answer) {
    if (IsPopupClosed()) return;
    // A chest that is already completed still counts as an answer, because its contents are shown
    // too. An answer that is null is a failure whatever its code.
    const bool isAnswered = answer && (code == ReturnCodes::OK || code == ReturnCodes::AlreadyCompletedGuildStarChest);
    if (!isAnswered) {
        SetLoading(false);
        return ShowWarning();
    }
    if (answer->activeGuildEventType != GuildEventTypes::GuildStarChest) return ClosePopup();
    SetLoading(false);
    _warning->SetVisible(false);
    // This must come before ArrangeState, which reads the optional without testing it.
    _currentGuildStarChestDataDto = answer->guildStarChestResponse.guildStarChest.starChestData;
    ArrangeState();
    FillChest(answer->guildStarChestResponse.guildStarChest);
}

// Chooses the view from three facts: completed, claimed and earned. Completed and earned but
// unclaimed shows the claim button. Completed but not earned shows "Completed" with "Wait for the
// next Chest!". Claimed but not yet completed in the data at hand shows "You already opened
// Chest!" while the countdown still runs.
void GuildStarChestPopup::ArrangeState() {
    const GuildStarChestDataDTO& chest = *_currentGuildStarChestDataDto;
    const std::string& lastClaimed = Player().GetLastClaimedGuildStarChestId();
    // The empty test keeps a player who has never claimed from matching a chest without an id.
    const bool isClaimed = !lastClaimed.empty() && lastClaimed == chest.guildStarChestId;
    const bool isEarned =
        std::ranges::find(chest.earnedRewardChestMembers, Player().GetUserId()) != chest.earnedRewardChestMembers.end();
    const bool canClaim = chest.isCompleted && !isClaimed && isEarned;
    _content->SetVisible(true);
    _claimState->SetVisible(canClaim);
    _chestImage->SetImage(isClaimed ? Icon::ChestPurpleOpen : Icon::ChestPurple);
    _progressText->SetVisible(!canClaim && chest.isCompleted);
    _progressText->SetText("Completed");
    _progressDescriptionText->SetVisible(!canClaim && (chest.isCompleted || isClaimed));
    _progressDescriptionText->SetText(!chest.isCompleted ? "You already opened Chest!"
                                      : isClaimed        ? "You made it! Congratulations!"
                                                         : "Wait for the next Chest!");
    const bool counts = !chest.isCompleted;
    _countdownRow->SetVisible(counts);
    // At zero the chest is asked whether it is over, which reports its end once.
    if (counts) {
        // The label is given a function, not a number, so the time left can be read afresh from
        // the controller.
        _countdown->Start([] { return Chests().GetRemainingTimestampToGuildStarChestFinish(); },
                          {this, [] { Chests().IsGuildStarChestFinished(); }});
    }
}

void GuildStarChestPopup::FillChest(const GuildStarChestDTO& chest) {
    _guildNameText->SetText(chest.guildName);
    _badgeImage->SetImage(Controllers().GuildBadgeController->GetAppropriateBadge(chest.badgeId));
    const GuildStarChestDataDTO& data = chest.starChestData;
    _remainingProgressText->SetText(fmt::format("{}/{}", data.totalCollectedStarCount, data.requiredStarCount));
    // The cast avoids integer division: 30 of 40 stars gives 0.75, not 0. With 50 of 40 the bar
    // stops at 1 while the text reads 50/40, and a requirement of 0 gives an empty bar instead of
    // a division by zero.
    _progressBar->SetValue(
        data.requiredStarCount > 0
            ? std::clamp(static_cast<float>(data.totalCollectedStarCount) / data.requiredStarCount, 0.f, 1.f)
            : 0.f);
    _memberList->Clear();
    int rank = 0;
    // Ranks follow the order of the list as it arrives, starting at 1; nothing is sorted here.
    for (const GuildStarChestMemberDTO& member : chest.members) {
        RankedRowData row = MemberRow(chest, member, ++rank);
        row.stats = {{Icon::Star, std::to_string(member.collectedStarCount), ""}};
        _memberList->Add(View<RankedRow>(std::move(row)).FillWidth());
    }
    _memberList->ScrollTo(0.0);
}

void GuildStarChestPopup::OnClaimGuildStarChestRewardButtonClicked() {
    PlayClickButtonAudio();
    SetLoading(true);
    if (!Controllers().NetworkController->IsNetworkConnected()) {
        Popups().CloseActivePopup(false, [] {
            // A connection that came back meanwhile means that the server is the trouble.
            MessagePopupArgs message;
            message.Message = Controllers().NetworkController->IsNetworkConnected() ? "Server Error!\nTry Again Later"
                                                                                    : "No Connection!";
            Popups().ShowMessagePopup(std::move(message));
        });
        // The loading state is left on, since this popup is being closed.
        return;
    }
    // The share is handed over by the controller on success, also once this popup is gone: here only the view.
    Chests().ClaimGuildStarChestReward(
        {this, [this](ReturnCodes code, const std::string&, const GuildStarChestRewardDTO* reward) {
             if (IsPopupClosed()) return;
             SetLoading(false);
             if (code == ReturnCodes::OK) {
                 // The reward may be null even on success; the log then says 0 gold.
                 Controllers().SupportLogController->Log(
                     fmt::format("Guild Star Chest Reward Claimed. Gold: {}", reward ? reward->goldRewardAmount : 0),
                     "GuildStarChestPopup");
                 return ClosePopup();
             }
             if (code == ReturnCodes::AlreadyClaimedGuildStarChestReward) {
                 GuildTexts::Toast("Chest already opened!");
                 // Arranges the view again from the player's last claimed chest id, read afresh,
                 // and the data already kept; no new request is made.
                 return ArrangeState();
             }
             // For other failures the popup stays open with the claim button usable again, so the
             // player can retry.
             GuildTexts::Toast(GuildTexts::TryAgainLater);
         }});
}

}  // namespace tandix
