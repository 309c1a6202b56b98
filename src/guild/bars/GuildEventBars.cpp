#include "guild/bars/GuildEventBars.h"

#include <cmath>

#include "core/ControllerManager.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "economy/gold/GoldBarUI.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "guild/pages/GuildMenuPage.h"
#include "guild/star_chest/GuildStarChestController.h"
#include "guild/tournament/GuildTournamentController.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Time.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/ButtonSound.h"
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

// On the whole seconds of real time, as every countdown of the game.
void GuildEventBar::OnUpdate() {
    SideButton::OnUpdate();
    if (!_isCounting) return;
    const float now = static_cast<float>(Time::RealNow());
    if (now < _nextTick) return;
    _nextTick = std::floor(now) + 1;
    Tick();
}

void GuildEventBar::OpenTeamPage() {
    Controllers().EventSystemController->SendEvent(ShowMenuPageEvent(MenuPages::GuildMenu));
    if (GuildMenuPage* page = Scenes::Root().FindInChildren<GuildMenuPage>()) page->ShowGuildFirstTab();
}

GoldBarUI* GuildEventBar::GoldBar(const Node& from) {
    const Node* top = &from;
    while (top->Parent()) top = top->Parent();
    return top->FindInChildren<GoldBarUI>();
}

// The star chest

GuildStarChestBarUI::GuildStarChestBarUI() : GuildEventBar(Icon::ChestPurple, "", Theme::Purple) {}

void GuildStarChestBarUI::OnCreate() {
    GuildStarChestController& chests = Chests();
    chests.OnGuildStarChestPopupOpen.Add(this, [this] {
        _isPopupShowing = true;
        _claimedGuildStarChestReward.reset();
    });
    chests.OnGuildStarChestPopupClose.Add(this, [this] {
        _isPopupShowing = false;
        ArrangeAppropriateUI();
    });
    chests.OnGuildStarChestRewardChestOpen.Add(this, [this](const ItemRewards& reward) {
        ArrangeAppropriateUI();
        _claimedGuildStarChestReward = reward;
        GoldBarUI* gold = GoldBar(GetNode());
        if (gold && reward.GoldRewardAmount > 0) gold->SetGoldBarFreezeStatus(true);
    });
    chests.OnGuildStarChestRewardPopupClose.Add(this, [this] {
        GoldBarUI* gold = GoldBar(GetNode());
        if (gold && _claimedGuildStarChestReward && _claimedGuildStarChestReward->GoldRewardAmount > 0)
            gold->CollectCoin(_claimedGuildStarChestReward->GoldRewardAmount);
        _claimedGuildStarChestReward.reset();
    });
    chests.OnGuildJoinStarChestJoinButtonClick.Add(this, &GuildEventBar::OpenTeamPage);
    Controllers().UserController->OnGuildStarChestEndTimestampUpdated.Add(this,
                                                                          &GuildStarChestBarUI::ArrangeAppropriateUI);
    GuildEventBar::OnCreate();
}

void GuildStarChestBarUI::ArrangeAppropriateUI() {
    const bool isRunning = !Chests().IsGuildStarChestFinished() && Chests().IsGuildStarChestAvailable();
    _isCounting = isRunning;
    if (isRunning) SetCaption(CountdownLabel::Clock(Chests().GetRemainingTimestampToGuildStarChestFinish()));
    SetVisible(isRunning);
}

void GuildStarChestBarUI::Tick() {
    SetCaption(CountdownLabel::Clock(Chests().GetRemainingTimestampToGuildStarChestFinish()));
    if (!Chests().IsGuildStarChestFinished()) return;
    ArrangeAppropriateUI();
    if (_isPopupShowing) Popups().CloseActivePopup(true);
}

void GuildStarChestBarUI::OnButtonClicked() {
    if (!Controllers().GuildController->IsUserJoinedGuild()) {
        GuildJoinStarChestPopupArgs args;
        args.OnJoinGuild = {this, [] { Chests().OnGuildJoinStarChestJoinButtonClick(); }};
        args.OnPopupOpen = {this, [] { Chests().OnGuildJoinStarChestPopupOpen(); }};
        args.OnPopupClose = {this, [] { Chests().OnGuildJoinStarChestPopupClose(); }};
        return Popups().ShowGuildJoinStarChestPopup(std::move(args));
    }
    GuildStarChestPopupArgs args;
    args.OnPopupOpen = {this, [] { Chests().OnGuildStarChestPopupOpen(); }};
    args.OnPopupClose = {this, [] { Chests().OnGuildStarChestPopupClose(); }};
    Popups().ShowGuildStarChestPopup(std::move(args));
}

// The tournament

GuildTournamentBarUI::GuildTournamentBarUI() : GuildEventBar(Icon::Trophy, "", Theme::Blue) {}

void GuildTournamentBarUI::OnCreate() {
    GuildTournamentController& tournaments = Tournaments();
    tournaments.OnGuildTournamentPopupOpen.Add(this, [this] {
        _isPopupShowing = true;
        _claimedGuildTournamentReward.reset();
    });
    tournaments.OnGuildTournamentRewardClaim.Add(this, [this](const GuildTournamentReward& reward) {
        _claimedGuildTournamentReward = reward;
        SetShining(false);
        GoldBarUI* gold = GoldBar(GetNode());
        if (gold && reward.GoldRewardAmount > 0) gold->SetGoldBarFreezeStatus(true);
    });
    tournaments.OnGuildTournamentPopupClose.Add(this, [this] {
        _isPopupShowing = false;
        ArrangeAppropriateUI();
        GoldBarUI* gold = GoldBar(GetNode());
        if (gold && _claimedGuildTournamentReward && _claimedGuildTournamentReward->GoldRewardAmount > 0)
            gold->CollectCoin(_claimedGuildTournamentReward->GoldRewardAmount);
        _claimedGuildTournamentReward.reset();
    });
    tournaments.OnGuildJoinTournamentJoinButtonClick.Add(this, &GuildEventBar::OpenTeamPage);
    Controllers().UserController->OnGuildTournamentEndTimestampUpdated.Add(this,
                                                                           &GuildTournamentBarUI::ArrangeAppropriateUI);
    GuildEventBar::OnCreate();
}

void GuildTournamentBarUI::ArrangeAppropriateUI() {
    GuildTournamentController& tournaments = Tournaments();
    _isCounting = false;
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
    _isCounting = true;
    SetCaption(CountdownLabel::Clock(tournaments.GetRemainingTimestampToGuildTournamentFinish()));
    SetVisible(true);
}

void GuildTournamentBarUI::Tick() {
    SetCaption(CountdownLabel::Clock(Tournaments().GetRemainingTimestampToGuildTournamentFinish()));
    if (!Tournaments().IsGuildTournamentFinished()) return;
    ArrangeAppropriateUI();
    if (_isPopupShowing) Popups().CloseActivePopup(true);
}

void GuildTournamentBarUI::OnButtonClicked() {
    if (!Controllers().GuildController->IsUserJoinedGuild()) {
        GuildJoinStarTournamentPopupArgs args;
        args.OnJoinGuild = {this, [] { Tournaments().OnGuildJoinTournamentJoinButtonClick(); }};
        args.OnPopupOpen = {this, [] { Tournaments().OnGuildJoinTournamentPopupOpen(); }};
        args.OnPopupClose = {this, [] { Tournaments().OnGuildJoinTournamentPopupClose(); }};
        return Popups().ShowGuildJoinStarTournamentPopup(std::move(args));
    }
    GuildTournamentPopupArgs args;
    args.OnPopupOpen = {this, [] { Tournaments().OnGuildTournamentPopupOpen(); }};
    args.OnPopupClose = {this, [] { Tournaments().OnGuildTournamentPopupClose(); }};
    Popups().ShowGuildTournamentPopup(std::move(args));
}

}  // namespace tandix
