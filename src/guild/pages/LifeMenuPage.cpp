/*
 * Shows the player's stored lives, or one of three empty states that lead to a team. The inventory
 * in the player's record is the single source: lives enter it from the backend's waiting helps and
 * from chat messages, leave it when a row is tapped, and its update event rebuilds the rows and
 * picks the state again. So no handler here redraws after changing the inventory. Both ways in
 * store the life first and then clear it on the backend. The wording follows the lives or energy
 * variant, asked anew each time texts are set.
 */
#include "guild/pages/LifeMenuPage.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/AnalyticsController.h"
#include "analytics/publisher/Product.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/theme/Icon.h"
#include "economy/lives/LifeBarUI.h"
#include "economy/lives/LifeController.h"
#include "economy/lives/LifeInventoryItem.h"
#include "economy/rewards/RewardRow.h"
#include "guild/GuildController.h"
#include "guild/chat/ChatController.h"
#include "guild/pages/GuildMenuPage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/HelpRecords.h"
#include "player/record/UserController.h"
#include "ui/menu/MenuUI.h"
#include "ui/menu/pages/PageParts.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {
namespace {

// Status 1 alone selects the energy wording; any other value reads as lives.
bool IsEnergy() {
    return Player().GetEnergyABStatus() == 1;
}

LifeController& Lives() {
    return *Controllers().LifeController;
}

// Each cell: the lives variant, then the energy variant.
const char* Worded(const char* lives, const char* energy) {
    return IsEnergy() ? energy : lives;
}

}  // namespace

void LifeMenuPage::BuildLayout() {
    // These lines bind into lists rather than single handles, so ArrangeAppropriateUI can switch
    // however many a list holds.
    const auto freeLine = [](const char* text, std::vector<Handle<Widget>>& list) {
        return Label(text, Theme::Strong).FontSize(40).Bind(list);
    };
    // Two states need a join button, and a widget has one place in the tree, so each call makes a
    // new one. The name differs, the handler is shared.
    const auto joinButton = [this](const char* name) {
        return Button("Join a Team", Theme::Green)
            .WithIcon(Icon::TabTeam)
            .Named(name)
            .Width(620)
            .OnTap(this, &LifeMenuPage::OnJoinGuildButtonClicked);
    };
    const auto askButton = [this](const char* caption, const char* name) {
        return Button(caption, Theme::Green)
            .WithIcon(Icon::Chat)
            .Named(name)
            .Width(620)
            .OnTap(this, &LifeMenuPage::OnAskLivesButtonClicked);
    };
    const Ui list = Scroll({Column().Gap(16).FillWidth().Padding({4, 6}).Bind(_lifeInventoryContainer)})
                        .FillWidth()
                        .Grow()
                        .Bind(_lifeInventoryScrollView);
    // The four states lie on top of each other in one stack, so no more than one may be visible at
    // a time. ArrangeAppropriateUI keeps that rule.
    const UiList states = {
        Column({list}).Fill().Bind(_enoughLifeStateParent),
        Column({Prize(LifePicture(), 300),
                Panel(Theme::BubblePanel,
                      {Label(Theme::Strong).FontSize(44).Lines(2).Bind(_emptyLifeStateDescriptionText)})
                    .Width(940),
                askButton("Ask for Lives", "asklives-page").Bind(_askLivesButton),
                askButton("Ask for Energy", "askenergy-page").Bind(_askEnergyButton)})
            .Gap(36)
            .Bind(_emptyLifeStateParent),
        Column({Prize(Icon::Coin, 300),
                Panel(Theme::BubblePanel,
                      {Label(Theme::Strong).FontSize(46).Lines(2).Bind(_notJoinedStateDescriptionText)})
                    .Width(940),
                joinButton("jointeam-gold")})
            .Gap(36)
            .Bind(_notJoinedWithGoldStateParent),
        Column({Prize(Icon::TabTeam, 300),
                Panel(Theme::BubblePanel, {freeLine("Team mates send each other lives.", _getFreeLivesParents),
                                           freeLine("Team mates send each other energy.", _getFreeEnergyParents)})
                    .Width(940),
                joinButton("jointeam-free")})
            .Gap(36)
            .Bind(_notJoinedWithoutGoldStateParent),
    };
    Add(Ground({0xFF7A93, 0x9B2FAE}));
    const Ui header = Panel(Theme::Pink.Plate(32, 10), {Label("Lives", Theme::Pink.Text(54)).Bind(_headerText)})
                          .MinSize(520, 108)
                          .Padding({44, 10, 44, 20});
    Add(PageColumn({header, Stack(states).Grow().FillWidth()}).Fill());
}

// The key is polled ahead of the frame's update, so PollBackKey can take it before code that runs
// in the update sees it.
void LifeMenuPage::OnCreate() {
    Application::Frame().OnBeforeUpdate.Add(this, &LifeMenuPage::PollBackKey);
}

void LifeMenuPage::OnStart() {
    // The bar lives elsewhere in the scene and may not be found, so each use tests the handle
    // first.
    _lifeBarUI = Scenes::Root().FindInChildren<LifeBarUI>();
    _instantiatedLifeInventoryItems.clear();
    Player().OnLifeInventoryUpdated.Add(this, &LifeMenuPage::OnLifeInventoryUpdated);
    GuildController& guilds = *Controllers().GuildController;
    guilds.OnGuildJoin.Add(this, &LifeMenuPage::OnGuildJoin);
    guilds.OnGuildLeave.Add(this, &LifeMenuPage::OnGuildLeave);
    // The chat controller may be absent. This page then gets mates' lives only through the request
    // for waiting helps below.
    if (ChatController* chat = Controllers().ChatController)
        chat->OnSendHelpMessageReceive.Add(this, &LifeMenuPage::OnSendHelpMessageReceive);
    MenuUI->OnScrollPageStart.Add(this, &LifeMenuPage::OnScrollPageStart);
    MenuUI->OnScrollPageEnd.Add(this, &LifeMenuPage::OnScrollPageEnd);
    // What is already stored shows at once, without waiting for the backend. Lives in the answer
    // come in later through the inventory event.
    ArrangeAppropriateUI();
    // Whatever the record's waiting flag says: it follows the backend's open call, and the lives of a call that is
    // answered in full wait all the same.
    Controllers().NetworkController->GetWaitingHelpsRequest({this, &LifeMenuPage::OnGetWaitingHelpsRequestComplete});
    BuildRows();
    _lifeInventoryScrollView->ScrollTo(0);
    // Lives refill with the clock: a row offers its life only while there is room for it.
    Run(EveryRealSecond([this] {
        for (LifeInventoryItem* row : _instantiatedLifeInventoryItems) row->SetCollectStatus();
        return true;
    }));
}

// Picks the state by stored lives first, then by team. With 3 lives stored the list shows even
// without a team. With 0 stored, a team member gets the ask button, a former member the plain
// invitation, and a player who never joined a team the one with the reward.
void LifeMenuPage::ArrangeAppropriateUI() {
    for (Widget* state : {_emptyLifeStateParent.Get(), _notJoinedWithGoldStateParent.Get(),
                          _notJoinedWithoutGoldStateParent.Get(), _enoughLifeStateParent.Get()}) {
        // All states go off first, so nothing from the last call stays under the one chosen now.
        state->SetVisible(false);
    }
    // Both ask buttons sit in the same state, so they need hiding apart from it. Only the one of
    // the current variant comes back.
    _askLivesButton->SetVisible(false);
    _askEnergyButton->SetVisible(false);
    for (Widget* line : _getFreeLivesParents) line->SetVisible(!IsEnergy());
    for (Widget* line : _getFreeEnergyParents) line->SetVisible(IsEnergy());

    const int stored = static_cast<int>(Player().GetLifeInventory().size());
    if (_lifeBarUI) _lifeBarUI->SetStoredLifeCount(stored);
    if (stored > 0) {
        _headerText->SetText(Worded("Lives", "Energy"));
        _enoughLifeStateParent->SetVisible(true);
    } else if (Controllers().GuildController->IsUserJoinedGuild()) {
        _headerText->SetText(Worded("Lives", "Energy"));
        // The format string is chosen at run time, so it needs fmt::runtime and is not checked at
        // compile time. Both variants must keep to the single argument {0}, the line break.
        _emptyLifeStateDescriptionText->SetText(fmt::format(
            fmt::runtime(Worded("You dont have any extra lives!{0}Get free lives from your team members.",
                                "You dont have any extra energy!{0}Get free energy from your team members.")),
            "\n"));
        (IsEnergy() ? _askEnergyButton : _askLivesButton)->SetVisible(true);
        _emptyLifeStateParent->SetVisible(true);
    } else if (Player().GetIsJoinedAnyGuild()) {
        _headerText->SetText(Worded("Free Lives & Coins", "Free Energy & Coins"));
        _notJoinedWithoutGoldStateParent->SetVisible(true);
    } else {
        _headerText->SetText(Worded("Free Lives & Coins", "Free Energy & Coins"));
        // The amount comes from the controller's constant, so the promise on screen follows a
        // change of the reward.
        _notJoinedStateDescriptionText->SetText(fmt::format(
            "Join a Team and get{0}<color=red>Free</color> <size=30>{1}</size> <color=red>Coins now!</color>", "\n",
            GuildController::FirstJoinReward));
        _notJoinedWithGoldStateParent->SetVisible(true);
    }
}

// The rows follow the inventory, whoever changed it: this page, the chat, the lives popup or a chest.
void LifeMenuPage::OnLifeInventoryUpdated() {
    BuildRows();
    ArrangeAppropriateUI();
}

// Rebuilds the rows from nothing. The list of handles is emptied along with the container, because
// the one-second tick walks it and must meet current rows only.
void LifeMenuPage::BuildRows() {
    _lifeInventoryContainer->Clear();
    _instantiatedLifeInventoryItems.clear();
    for (const LifeDTO& life : Player().GetLifeInventory()) {
        LifeInventoryItem* row = _lifeInventoryContainer->Add(View<LifeInventoryItem>().FillWidth());
        row->Init(life, {this, &LifeMenuPage::UseLife});
        _instantiatedLifeInventoryItems.emplace_back(*row);
    }
}

// Spends one stored life. The steps run from refusals that change nothing, through paying the life
// out, to removing it from the inventory. That removal comes last because it destroys the row this
// method was called with.
void LifeMenuPage::UseLife(LifeInventoryItem& row) {
    // A tap that ends a drag between pages must not spend a life.
    if (!IsInteractableInHierarchy() || MenuUI->IsDraging()) return;
    PlayClickButtonAudio();
    // With full or infinite lives the stored one would be wasted, so it stays in the inventory and
    // the player only gets a message.
    if (Lives().IsLifeFull() || Lives().IsLifeInfinite()) {
        return Controllers().InformationTextController->ShowInfoText(
            Worded("Your lives are full", "Your energy is full"), -80, 30);
    }
    // Taken as a copy: the life is still needed for the removal below, which clears the container
    // that holds the row.
    const LifeDTO life = row.GetLifeDTO();
    // A second tap on the same row before it has gone finds the life used.
    if (std::ranges::find(Player().GetLifeInventory(), life) == Player().GetLifeInventory().end()) return;
    // The bar is told to hold before the count changes, and afterwards gets the same count to show
    // as collected.
    if (_lifeBarUI) _lifeBarUI->SetLifeBarFreezeStatus(true);
    Lives().EarnLife(life.lifeCount);
    if (_lifeBarUI) _lifeBarUI->CollectLife(life.lifeCount);
    Product heart;
    heart.AddItem("heart", "heart", 1);
    Controllers().AnalyticsController->GiftReceived(std::string(ToString(life.lifeEarnType)), heart, life.senderId);
    Player().RemoveLifeFromLifeInventory(life);  // which rebuilds the rows without it
}

// A life that came through the chat is cleared on the backend at once: once spent, it would otherwise come back with
// the next fetch of waiting helps and be paid again.
void LifeMenuPage::OnSendHelpMessageReceive(const std::string& helpUserId, const WaitingHelpDTO& waitingHelp) {
    // Chat messages also concern calls of other players; only an answer to this player's own call
    // is stored.
    if (helpUserId != Player().GetUserId()) return;
    LifeController::StoreWaitingHelp(waitingHelp);
    LifeController::ClearStoredHelps();
}

// A failed or empty answer changes nothing and clears nothing, so helps still waiting on the
// backend can come with a later fetch.
void LifeMenuPage::OnGetWaitingHelpsRequestComplete(const GetWaitingHelpsResponseDTO& answer) {
    if (!answer.IsOk() || answer.waitingHelps.empty()) return;
    for (const WaitingHelpDTO& help : answer.waitingHelps) LifeController::StoreWaitingHelp(help);
    // One clear after the loop covers the whole batch. It must not move before the loop, or the
    // backend would be told to forget lives not yet stored here.
    LifeController::ClearStoredHelps();
}

void LifeMenuPage::OnAskLivesButtonClicked() {
    OpenTeamPage();
}

void LifeMenuPage::OnJoinGuildButtonClicked() {
    OpenTeamPage();
}

// Switches to the team page, then to its first tab if the page has synced. The cast relies on the
// page under this id being a GuildMenuPage, which registers itself with the same id.
void LifeMenuPage::OpenTeamPage() {
    PlayClickButtonAudio();
    MenuUI->SetCurrentMenuPage(MenuPages::GuildMenu);
    // Before its first sync the team page opens its first tab itself, once the backend holds the record.
    auto& guildPage = static_cast<GuildMenuPage&>(MenuUI->GetPage(MenuPages::GuildMenu));
    if (guildPage.IsSyncCompleted()) guildPage.ShowGuildFirstTab();
}

// While the pager moves between pages the list stays locked, so one swipe does not move both.
// OnScrollPageEnd must follow, or the list would stay stuck.
void LifeMenuPage::OnScrollPageStart() {
    _lifeInventoryScrollView->SetLocked(true);
}

void LifeMenuPage::OnScrollPageEnd() {
    _lifeInventoryScrollView->SetLocked(false);
}

// The back key leaves the page for the one under it.
void LifeMenuPage::PollBackKey() {
    // With a popup open the key is left untouched, for the popup to handle.
    if (!Input::WasPressed(Key::Back) || Popups().IsPopupActive()) return;
    // The poll runs in each frame, also while another page is in front, so the current page has to
    // be checked.
    if (MenuUI->CurrentMenuPage() != MenuPages::LifeMenu) return;
    if (Controllers().SceneLoadingController->IsChangingScene()) return;
    Input::TakeKey(Key::Back);  // the main page would otherwise ask about leaving once this page has gone
    // Leaves through the handler of the menu's own button, so the key and the button take the same
    // way.
    MenuUI->OnLifeMenuPageButtonClicked();
}

}  // namespace tandix
