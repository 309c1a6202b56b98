#include "guild/bars/GuildEventBars.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "core/theme/Icon.h"
#include "economy/lives/LifeBarUI.h"
#include "economy/rewards/ItemRewards.h"
#include "economy/rewards/RewardRecords.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "guild/pages/GuildMenuPage.h"
#include "guild/star_chest/GuildStarChestController.h"
#include "guild/tournament/GuildTournamentController.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scenes.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

GuildStarChestController& Chests() {
    return *Controllers().GuildStarChestController;
}

GuildTournamentController& Tournaments() {
    return *Controllers().GuildTournamentController;
}

}  // namespace

// Both bars

void GuildEventBar::OnCreate() {
    SetOnTap({this, [this] {
                  PlayButtonClick();
                  OnButtonClicked();
              }});
    GuildController& guilds = *Controllers().GuildController;
    guilds.OnGuildJoin.Add(this, &GuildEventBar::ArrangeAppropriateUI);
    guilds.OnGuildLeave.Add(this, &GuildEventBar::ArrangeAppropriateUI);
    ArrangeAppropriateUI();
}

void GuildEventBar::OpenTeamPage() {
    Controllers().EventSystemController->SendEvent(ShowMenuPageEvent(MenuPages::GuildMenu));
    if (GuildMenuPage* page = Scenes::Root().FindInChildren<GuildMenuPage>()) page->ShowGuildFirstTab();
}

// The star chest

GuildStarChestBarUI::GuildStarChestBarUI() : GuildEventBar(Icon::ChestPurple, "", Theme::Purple) {}

void GuildStarChestBarUI::OnCreate() {
    GuildStarChestController& chests = Chests();
    chests.OnGuildStarChestPopupOpen.Add(this, [this] {
        SetPopupShowing(true);
        ForgetHeldGold();
        _heldLives = _heldInfiniteLifeMinutes = 0;
    });
    chests.OnGuildStarChestPopupClose.Add(this, [this] {
        SetPopupShowing(false);
        ArrangeAppropriateUI();
    });
    chests.OnGuildStarChestRewardChestOpen.Add(this, [this](const ItemRewards& reward) {
        ArrangeAppropriateUI();
        HoldGold(reward.GoldRewardAmount);
        HoldLives(reward);
    });
    chests.OnGuildStarChestRewardPopupClose.Add(this, [this] {
        FlyHeldGold();
        FlyHeldLives();
    });
    chests.OnGuildJoinStarChestJoinButtonClick.Add(this, &GuildEventBar::OpenTeamPage);
    Controllers().UserController->OnGuildStarChestEndTimestampUpdated.Add(this,
                                                                          &GuildStarChestBarUI::ArrangeAppropriateUI);
    GuildEventBar::OnCreate();
}

void GuildStarChestBarUI::ArrangeAppropriateUI() {
    StopCountdown();
    const bool isRunning = !Chests().IsGuildStarChestFinished() && Chests().IsGuildStarChestAvailable();
    if (isRunning) StartCountdown();
    SetVisible(isRunning);
}

void GuildStarChestBarUI::HoldLives(const ItemRewards& reward) {
    _heldLives = std::max(0, reward.LifeRewardAmount);
    _heldInfiniteLifeMinutes = std::max(0, reward.InfiniteLifeRewardMinutes);
    LifeBarUI* bar = Scenes::Root().FindInChildren<LifeBarUI>();
    if (bar && (_heldLives > 0 || _heldInfiniteLifeMinutes > 0)) bar->SetLifeBarFreezeStatus(true);
}

void GuildStarChestBarUI::FlyHeldLives() {
    if (LifeBarUI* bar = Scenes::Root().FindInChildren<LifeBarUI>()) {
        if (_heldLives > 0) bar->CollectLife(_heldLives);
        if (_heldInfiniteLifeMinutes > 0) bar->CollectInfiniteLife(_heldInfiniteLifeMinutes);
    }
    _heldLives = _heldInfiniteLifeMinutes = 0;
}

std::string GuildStarChestBarUI::CountdownText() const {
    return CountdownLabel::Clock(Chests().GetRemainingTimestampToGuildStarChestFinish());
}

bool GuildStarChestBarUI::IsCountdownOver() {
    return Chests().IsGuildStarChestFinished();
}

void GuildStarChestBarUI::OnButtonClicked() {
    if (!Controllers().GuildController->IsUserJoinedGuild()) return Chests().ShowGuildJoinStarChestPopup();
    Chests().ShowGuildStarChestPopup();
}

// The tournament

GuildTournamentBarUI::GuildTournamentBarUI() : GuildEventBar(Icon::Trophy, "", Theme::Blue) {}

void GuildTournamentBarUI::OnCreate() {
    GuildTournamentController& tournaments = Tournaments();
    tournaments.OnGuildTournamentPopupOpen.Add(this, [this] {
        SetPopupShowing(true);
        ForgetHeldGold();
    });
    tournaments.OnGuildTournamentRewardClaim.Add(this, [this](const GuildTournamentReward& reward) {
        SetShining(false);
        HoldGold(reward.GoldRewardAmount);
        // A prize paid after its popup closed, or at a later start, has no close left to wait for.
        if (!IsPopupShowing()) FlyHeldGold();
    });
    tournaments.OnGuildTournamentPopupClose.Add(this, [this] {
        SetPopupShowing(false);
        ArrangeAppropriateUI();
        FlyHeldGold();
    });
    tournaments.OnGuildJoinTournamentJoinButtonClick.Add(this, &GuildEventBar::OpenTeamPage);
    Controllers().UserController->OnGuildTournamentEndTimestampUpdated.Add(this,
                                                                           &GuildTournamentBarUI::ArrangeAppropriateUI);
    GuildEventBar::OnCreate();
}

void GuildTournamentBarUI::ArrangeAppropriateUI() {
    GuildTournamentController& tournaments = Tournaments();
    StopCountdown();
    // Only a finished tournament, whose prize is still to be claimed, shimmers.
    SetShining(false);
    if (!tournaments.IsUserJoinedGuildTournament()) {
        const bool isAvailable = tournaments.IsGuildTournamentAvailable();
        SetCaption("Join");
        return SetVisible(isAvailable);
    }
    if (tournaments.IsGuildTournamentFinished()) {
        SetCaption("Finished");
        SetShining(true);
        return SetVisible(true);
    }
    StartCountdown();
    SetVisible(true);
}

std::string GuildTournamentBarUI::CountdownText() const {
    return CountdownLabel::Clock(Tournaments().GetRemainingTimestampToGuildTournamentFinish());
}

bool GuildTournamentBarUI::IsCountdownOver() {
    return Tournaments().IsGuildTournamentFinished();
}

void GuildTournamentBarUI::OnButtonClicked() {
    if (!Controllers().GuildController->IsUserJoinedGuild()) return Tournaments().ShowGuildJoinTournamentPopup();
    Tournaments().ShowGuildTournamentPopup();
}

}  // namespace tandix
