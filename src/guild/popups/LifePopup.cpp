/*
 * Shows the player's lives and the ways to get more: a refill for gold, a rewarded video, lives
 * sent by team mates, and the team itself. ArrangePopup builds the widgets and asks the backend
 * for waiting helps; after that, Refresh redraws everything from the current state. OnStart ties
 * Refresh to changes of the life inventory and of team membership, and the countdown calls it when
 * it reaches zero. Buying, watching a video and going to the team page close the popup, while
 * using a gift keeps it open.
 */
#include "guild/popups/LifePopup.h"

#include <algorithm>

#include <fmt/core.h>

#include "ads/AdvertisementController.h"
#include "ads/rewarded/RVButton.h"
#include "ads/skip_its/SkipItsController.h"
#include "ads/skip_its/UseSkipItsButton.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "economy/lives/LifeController.h"
#include "economy/lives/LifeInventoryItem.h"
#include "economy/rewards/Grant.h"
#include "economy/rewards/RewardRow.h"
#include "economy/store/StorePopupArgs.h"
#include "guild/GuildController.h"
#include "guild/chat/ChatController.h"
#include "platform/ui/Ui.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/HelpRecords.h"
#include "player/record/UserController.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {

namespace {

// Shared by the video button's setup and the collect report, so that both name the same placement.
constexpr const char* Placement = "Life";
// Only fills the offer text; joining grants no gold in this popup.
constexpr int TeamJoinGold = 100;

LifeController& Lives() {
    return *Controllers().LifeController;
}
// The price of a whole set of lives. It fits because the refill is offered when no life is left:
// with a maximum of 5 and, say, 100 gold per life, that is 500.
int RequiredGoldAmount() {
    return Lives().MaxLife() * LifePopup::GoldPerLife;
}
// Relies on the order of the enum: locations listed before InGame count as menu. A new location
// has to be placed on the right side of it.
bool IsInMenu(ShowLifePopupLocations location) {
    return location < ShowLifePopupLocations::InGame;
}

bool UsesSkipIts() {
    return Controllers().SkipItsController->UsesSkipItsAt(UseSkipItLocations::AddLife);
}

Ui OfferCard(const Ui& amount, const char* title, const Ui& button) {
    return Card({Picture(LifePicture()).Size(130).With(amount.Pin(Anchor::Center, 0, 4)),
                 Label(title, Theme::Strong).FontSize(50).AlignLeft().Grow(), button.MinSize(290, 130)})
        .Horizontal()
        .FillWidth();
}

}  // namespace

// The build methods bind the handles that Refresh fills, so Refresh runs last. Stock and team
// section stay in place while the offers and gifts between them scroll.
void LifePopup::ArrangePopup() {
    const Ui list = Scroll({BuildOffers(), Column().FillWidth().Bind(_gifts)}).MaxHeight(740).Padding({4, 6});
    Add(Dialog("Lives", {BuildStock(), list, Stack().FillWidth().Bind(_team)})
            .Gap(14)
            .OnClose(this, &LifePopup::OnCloseButtonClicked));
    // Whatever the waiting flag says: the backend clears it once the last life of a call is given, and those lives
    // wait all the same.
    Controllers().NetworkController->GetWaitingHelpsRequest({this, &LifePopup::OnWaitingHelps});
    Refresh();
}

Ui LifePopup::BuildStock() {
    const Ui heart = Picture(LifePicture(Lives().IsLifeInfinite())).Size(270).Pulse();
    const Ui count = Label(Theme::Title.Sized(130)).Pin(Anchor::Center, 0, 10).Bind(_count);
    const Ui timer = CountdownPill(_countdown).Bind(_timer);
    return Column({Stack({Rays(480, Theme::Pink.light), heart.With(count)}),
                   Row({Label(Theme::Strong).FontSize(48).Bind(_status), timer})})
        .Gap(4);
}

// Builds both offers whatever the lives are; Refresh decides which of them show. The video button
// is bound first, since its setup and the skip button below both reach it through the handle.
Ui LifePopup::BuildOffers() {
    const Ui gold =
        Button("", Theme::Pay).Compact().FontSize(54).WithIcon(Icon::Coin).Shine().Named("refill").Bind(_goldButton);
    const Ui video = ButtonUi(View<RVButton>("Free", Theme::Secondary).Named("watch").Bind(_videoButton).Get())
                         .Compact()
                         .FontSize(54);
    _videoButton->Setup({.Placement = Placement,
                         .FollowsPlacementRules = false,
                         .CountsAfterSeconds = 20,
                         .WaitsFromStart = false,
                         .UseSkipIts = UsesSkipIts(),
                         .SkipItNeedsAd = true,
                         .SkipItSource = "life_popup",
                         .OnRVWatched = {this, &LifePopup::GrantVideoLife}});
    const auto skipIts = View<UseSkipItsButton>();
    // The skip button gets a callback into the video button, so a change of the setting reaches it
    // without passing through this popup.
    skipIts->Setup(UseSkipItLocations::AddLife, {_videoButton.Get(), &RVButton::SetUseSkipIts});
    const Ui refill = OfferCard(Label(Theme::Heading).Bind(_goldOfferLives), "Refill",
                                gold.OnTap(this, &LifePopup::OnGoldOfferClicked));
    const Ui one = OfferCard(Label("+1", Theme::Heading), "Extra life", video);
    return Column({refill.Bind(_goldOffer), Column({one, skipIts}).Gap(8).FillWidth().Bind(_videoOffer)}).FillWidth();
}

// Each of these events can change what the popup offers, so they lead to the same full redraw. The
// chat controller may be absent, so it is tested first.
void LifePopup::OnStart() {
    Player().OnLifeInventoryUpdated.Add(this, &LifePopup::Refresh);
    Controllers().GuildController->OnGuildJoin.Add(this, &LifePopup::Refresh);
    Controllers().GuildController->OnGuildLeave.Add(this, &LifePopup::Refresh);
    if (ChatController* chat = Controllers().ChatController)
        chat->OnSendHelpMessageReceive.Add(this, &LifePopup::OnSendHelpMessageReceive);
}

// Safe to repeat in effect: it reads the current state and adds to nothing that was drawn before,
// which is why several events can share it.
void LifePopup::Refresh() {
    ShowStock();
    // The video gives one life, so it is offered as long as there is room. The refill appears only
    // at zero lives, the case its price is made for.
    _videoOffer->SetVisible(!Lives().IsLifeFull());
    _goldOffer->SetVisible(Lives().IsLifeEmpty());
    _goldOfferLives->SetText(fmt::format("+{}", Lives().MaxLife()));
    _goldButton->SetText(std::to_string(RequiredGoldAmount()));

    // The rows are cleared before they are built again; otherwise each refresh would list the same
    // gifts once more.
    _gifts->Clear();
    _gifts->SetVisible(!Player().GetLifeInventory().empty());
    for (const LifeDTO& life : Player().GetLifeInventory()) {
        _gifts->Add(View<LifeInventoryItem>().FillWidth())->Init(life, {this, &LifePopup::OnUseLifeInventoryItem});
    }
    ShowTeamSection();
}

void LifePopup::ShowStock() {
    _count->SetText(Lives().GetCurrentLife());
    _count->SetVisible(!Lives().IsLifeInfinite());
    _status->SetText(Lives().IsLifeFull() ? "Your lives are full!" : "Next life in");
    _timer->SetVisible(!Lives().IsLifeFull());
    // The lives after the next one take this long.
    const int rest = (Lives().MaxLife() - Lives().GetCurrentLife() - 1) * Lives().TimestampUnitFill;
    // The controller counts to full lives, the label to the next one, so the time of the later
    // lives is taken off. With 2 of 5 lives and 1800 per life, rest is (5 - 2 - 1) * 1800 = 3600;
    // 5000 to full then shows 1400. The value is fixed at this call, so at zero Refresh works out
    // a new one for the next life.
    _countdown->Start([rest] { return Lives().CalculateTimestampToFullLife() - rest; }, {this, &LifePopup::Refresh});
}

void LifePopup::ShowTeamSection() {
    const auto& args = Args<LifePopupArgs>();
    _team->Clear();
    // The section needs the menu to lead to. Hiding it without MenuUI also protects
    // OnTeamButtonClicked, which uses that pointer without a test.
    _team->SetVisible(args.MenuUI && IsInMenu(args.ShowLifePopupLocation));

    const bool isMember = Controllers().GuildController->IsUserJoinedGuild();
    std::string text = isMember ? "Your team mates can send you lives." : "Join a Team and get\nfree lives!";
    // The coins are promised to players who have not joined any team before; someone who left a
    // team sees the plain text.
    if (!isMember && !Player().GetIsJoinedAnyGuild()) {
        text = fmt::format(
            "Join a Team and get{0}<color=red>Free</color> <size=30>{1}</size> <color=red>Coins now!</color>", "\n",
            TeamJoinGold);
    }
    // Asking makes no sense with full lives, so a member's button is disabled and reads "Full".
    // Someone without a team can still join, whatever the lives are.
    const bool isPointless = isMember && Lives().IsLifeFull();
    const char* caption = isPointless ? "Full" : isMember ? "Ask" : "Join";
    const Ui button =
        Button(caption).Compact().Named("team").Disabled(isPointless).OnTap(this, &LifePopup::OnTeamButtonClicked);
    _team->Add(
        Well({Picture(Icon::TabTeam).Size(110), Label(text, Theme::Strong).FontSize(34).AlignLeft().Grow(), button})
            .Horizontal()
            .Gap(14)
            .Padding(20));
}

void LifePopup::OnGoldOfferClicked() {
    PlayClickButtonAudio();
    const int price = RequiredGoldAmount();
    // Gold equal to the price is enough. With less, the store opens and neither lives nor gold
    // change.
    if (Player().GetGold() < price) return OpenStore();
    Lives().FullLife();
    Player().ConsumeGold(price, "life", "life", "refill_lives", "life");
    ClosePopup();
}

void LifePopup::OpenStore() {
    // Works on a copy, because the args are needed again after this popup has closed. OnPopupOpen
    // is cleared in it so that the opener's callback does not run a second time when the popup
    // returns.
    LifePopupArgs again = Args<LifePopupArgs>();
    again.OnPopupOpen = nullptr;
    const bool isInMenu = IsInMenu(again.ShowLifePopupLocation);
    StorePopupArgs store{.ShowStoreLocation =
                             isInMenu ? ShowStoreLocations::LifeMainMenu : ShowStoreLocations::LifeInGame};
    store.OnPopupClose = {Unowned, [again, isInMenu] {
                              // Checked when the store closes, not now. In the menu the popup
                              // returns only if lives are still missing; in a game it returns in
                              // any case.
                              if (!isInMenu || !Lives().IsLifeFull()) Popups().ShowLifePopup(again);
                          }};
    // The store opens from the close callback. Both callbacks are Unowned and capture values
    // instead of this popup, which is gone by the time they run.
    ClosePopup(false, {Unowned, [store] { Popups().ShowStorePopup(store); }});
}

void LifePopup::GrantVideoLife() {
    // The life is granted inside the last argument, and what was received goes straight into the
    // report. Taking out the analytics call would take the life with it.
    GetAnalyticsController()->RewardVideoCollect(
        Placement, Controllers().AdvertisementController()->LastLoadedRewardedVideoNetworkName,
        Grant().Lives(1).received);
    ClosePopup();
}

void LifePopup::OnTeamButtonClicked() {
    PlayClickButtonAudio();
    // "Ask" and "Join" both come here: the button just opens the team page and sends no request of
    // its own.
    Args<LifePopupArgs>().MenuUI->SetCurrentMenuPage(MenuPages::GuildMenu);
    ClosePopup();
}

void LifePopup::OnWaitingHelps(const GetWaitingHelpsResponseDTO& answer) {
    // A failed or empty answer leaves the stored helps as they are and sends no clearing.
    if (!answer.IsOk() || answer.waitingHelps.empty()) return;
    for (const WaitingHelpDTO& help : answer.waitingHelps) LifeController::StoreWaitingHelp(help);
    // Comes after the loop, so every life is stored here before it is cleared on the backend; the
    // other way round, a life could be lost in between.
    LifeController::ClearStoredHelps();
}

// A life that came through the chat is cleared on the backend too: once used, it would otherwise come back with the
// next fetch of waiting helps.
void LifePopup::OnSendHelpMessageReceive(const std::string& helpUserId, const WaitingHelpDTO& help) {
    // The chat also carries lives meant for other members, and those must not be stored for this
    // player.
    if (helpUserId != Player().GetUserId()) return;
    LifeController::StoreWaitingHelp(help);
    LifeController::ClearStoredHelps();
}

void LifePopup::OnUseLifeInventoryItem(LifeInventoryItem& item) {
    PlayClickButtonAudio();
    // Taken as a copy, because removing the life can redraw the list and destroy the row that it
    // came from.
    const LifeDTO life = item.GetLifeDTO();
    Lives().EarnLife(life.lifeCount);
    Product heart;
    heart.AddItem("heart", "heart", 1);
    GetAnalyticsController()->GiftReceived(std::string(ToString(life.lifeEarnType)), heart, life.senderId);
    // The same life is removed that was just credited. Nothing is redrawn here directly; that is
    // left to the inventory event bound in OnStart.
    Player().RemoveLifeFromLifeInventory(life);
}

}  // namespace tandix
