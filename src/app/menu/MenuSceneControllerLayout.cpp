// What the menu is made of, and which of its side buttons show.

#include "ads/ad_block/AdBlockButton.h"
#include "ads/ad_block/AdBlockController.h"
#include "ads/interstitial/InterstitialController.h"
#include "app/menu/MenuSceneController.h"
#include "app/menu/StoreMenuPage.h"
#include "app/menu/pages/MainMenuPage.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/theme/Icon.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/lives/LifeBarUI.h"
#include "economy/offers/InAppOfferBarUI.h"
#include "economy/offers/InAppOfferController.h"
#include "economy/offers/IncrementalOfferBarUI.h"
#include "economy/offers/IncrementalOfferController.h"
#include "economy/offers/SpecialOfferBarUI.h"
#include "economy/offers/SpecialOfferController.h"
#include "economy/piggy_bank/PiggyBankBarUI.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/subscription/SubscriptionBarUI.h"
#include "events/battle_pass/BattlePassBarUI.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/battle_pass/NoAdsButton.h"
#include "events/endless_treasure/EndlessTreasureBarUI.h"
#include "events/pinata/PinataMainMenuButton.h"
#include "events/treasure_quest/TreasureQuestMainMenuButton.h"
#include "guild/GuildController.h"
#include "guild/bars/GuildEventBars.h"
#include "guild/pages/GuildMenuPage.h"
#include "guild/pages/LifeMenuPage.h"
#include "liveops/daily_challenge/DailyChallengePage.h"
#include "liveops/item_collect/ItemCollectEventPopups.h"
#include "liveops/saga_map/SagaMapEventPopups.h"
#include "liveops/seasonal/SeasonalEventBarUI.h"
#include "liveops/streak/StreakEventPopups.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/GuildEventRecords.h"
#include "player/record/UserController.h"
#include "ranking/leaderboard/LeaderboardMenuPageAB.h"
#include "ranking/profile/ProfilePopup.h"
#include "ranking/tournament/TournamentBarUI.h"
#include "ranking/tournament/TournamentController.h"
#include "ui/menu/MenuLayout.h"
#include "ui/menu/MenuUI.h"

namespace tandix {
namespace {

// The profile button and the gear share this size, so the two ends of the top bar stay equally
// wide.
constexpr float TopButtonSize = 128;

// MenuUI calls this through MenuParts with the page being left and the number of purchases made in
// the store. Leaving the store with 0 purchases asks for the ReturnShop ad, while a single
// purchase is enough to spare the player from it. Pages other than the leaderboard and the store
// show nothing here.
void ShowReturnInterstitial(MenuPages from, int purchasesMadeInStore) {
    using enum InterstitialType;
    InterstitialController& interstitials = *Controllers().InterstitialController;
    if (from == MenuPages::LeaderboardMenu) {
        interstitials.ShowInterstitial(ReturnLeaderboards, "ReturnLeaderboards", false);
    } else if (from == MenuPages::StoreMenu && purchasesMadeInStore == 0) {
        interstitials.ShowInterstitial(ReturnShop, "ReturnShop", false);
    }
}

/// The pager's pages, which the features own, and what it asks of them.
MenuUIParts MenuParts() {
    // The pages are given as functions that take the menu, because these parts are themselves an
    // argument to View<MenuUI> and no menu exists yet. None of the lambdas captures anything, so
    // MenuUI may keep them for as long as it likes.
    return {
        .StripPages =
            [](MenuUI& menu) {
                return UiList{View<StoreMenuPage>(menu), View<DailyChallengePage>(menu), View<MainMenuPage>(menu),
                              View<GuildMenuPage>(menu), View<LeaderboardMenuPageAB>(menu)};
            },
        .LifePage = [](MenuUI& menu) -> Ui { return View<LifeMenuPage>(menu); },
        .FollowPurchases =
            [](MenuUI& menu) {
                // The store page follows the same purchase event with a handler of its own, so the
                // two react independently.
                Controllers().PurchaseController->OnPurchaseItemSucceed.Add(&menu, &MenuUI::OnPurchaseItemSucceed);
            },
        .ShowReturnInterstitial = ShowReturnInterstitial,
    };
}

void ShowSlot(Widget& slot, bool shown) {
    // A slot that is wanted but has no child left stays hidden, so that it leaves no gap in the
    // column. The children are counted at the moment of the call: a bar added or removed later
    // changes nothing until the slot is arranged again.
    slot.SetVisible(shown && !slot.GetNode().Children().empty());
}

}  // namespace

void MenuSceneController::OnCreate() {
    Canvas* canvas = Canvas::Create(GetNode(), CanvasLayer::Scene);
    // Seen in the gaps between the pages.
    canvas->Add(Panel(PanelStyle::Flat(Theme::Ink)).Cover());
    _menuUI = canvas->Add(View<MenuUI>(MenuParts()).Cover());
    // The cast is unchecked and holds because MenuParts puts a MainMenuPage among the strip's
    // pages. It must come before the two build calls below, which read _menuUI and _mainPage.
    _mainPage = static_cast<MainMenuPage&>(_menuUI->GetPage(MenuPages::MainMenu));
    BuildTopBar();
    BuildSideBars();
}

void MenuSceneController::BuildTopBar() {
    using namespace MenuLayout;
    // Negative insets make the panel larger than its row: 60 past the left and right edges, 60
    // plus the notch above, and nothing below.
    constexpr float Overhang = 60;
    const float notch = Canvas::SafeInsets().top;
    MainMenuPage* page = _mainPage;

    // The two spacers share the free width, which keeps the life and gold counters in the middle
    // between the profile button and the gear.
    const UiList items = {
        Panel(Theme::BarPanel).Cover({-Overhang, -Overhang - notch, -Overhang, 0}).Solid(),
        View<ProfileButtonUI>(Action{page, &MainMenuPage::OnProfileButtonClicked}).Size(TopButtonSize, TopButtonSize),
        Spacer(),
        View<LifeBarUI>(_menuUI).Size(CounterWidth, CounterHeight).Bind(_lifeBarUI),
        View<GoldBarUI>().Size(CounterWidth, CounterHeight).Bind(_goldBarUI),
        Spacer(),
        IconButton(Icon::Gear)
            .Size(TopButtonSize)
            .Named("settings")
            .OnTap(page, &MainMenuPage::OnSettingButtonClicked)
            .Bind(_settingsButton),
    };
    // The row is lowered by the notch so that its buttons clear it, and the panel's extra height
    // fills the strip left above. With a notch of 90 the row sits 90 lower and the panel reaches
    // 150 above it, which covers the strip with 60 to spare.
    _menuUI->Add(
        Row(items).Gap(14).Padding({22, 0, 22, 10}).FillWidth().Height(TopBarHeight).At(Anchor::Top, 0, -notch));
}

// Bars are added in the order they stand in each column. Those built hidden wait for the arrange
// methods, so a bar added here as hidden also needs a line there to be seen.
void MenuSceneController::BuildSideBars() {
    Widget& left = *_mainPage->LeftContainer;
    // Under the life bar, always shown: a member's daily gift, or the membership's offer.
    left.Add(View<SubscriptionBarUI>());
    // The handle is bound to the surrounding stack, not to the bar. ShowSlot can then tell from
    // the stack's children whether the bar is still there; bound to the bar itself, it would count
    // the bar's own parts.
    left.Add(Stack({View<TournamentBarUI>()}).Hidden().Bind(_tournamentBar));
    // This is kept as a plain Widget handle, and ArrangeLeftSideBars casts it back to
    // BattlePassBarUI without a check, so no other type may be bound here.
    left.Add(View<BattlePassBarUI>().Named("battle-pass").Hidden().Bind(_battlePassBar));
    // It decides for itself whether it shows.
    left.Add(View<EndlessTreasureBarUI>().Named("endless-treasure").Bind(_endlessTreasureBar));
    left.Add(View<InAppOfferBarUI>().Hidden().Bind(_inAppOfferBarUI));
    left.Add(View<SpecialOfferBarUI>().Hidden().Bind(_specialOfferBarUI));
    left.Add(View<IncrementalOfferBarUI>().Hidden().Bind(_incrementalOfferBarUI));

    Widget& right = *_mainPage->RightContainer;
    right.Add(View<SeasonalEventBarUI>().Named("seasonal-event"));
    right.Add(View<TreasureQuestMainMenuButton>().Hidden().Bind(_treasureQuestButton));
    right.Add(View<PinataMainMenuButton>().Hidden().Bind(_pinataButton));
    right.Add(View<ItemCollectEventUI>().Named("collect-event").Bind(_collectEventButton));
    right.Add(View<StreakEventUI>().Named("streak-event").Bind(_streakEventButton));
    right.Add(View<SagaMapEventUI>().Named("saga-event").Bind(_sagaEventButton));
    right.Add(Stack({View<GuildStarChestBarUI>().Named("team-chest")}).Hidden().Bind(_guildStarChestBar));
    right.Add(Stack({View<GuildTournamentBarUI>().Named("team-tournament")}).Hidden().Bind(_guildTournamentBar));
    right.Add(View<PiggyBankBarUI>().Hidden().Bind(_piggyBankBarUI));
    right.Add(View<AdBlockButton>().Hidden().Bind(_adBlockHolder));
    right.Add(View<NoAdsButton>().Hidden().Bind(_removeAdsButton));
}

void MenuSceneController::ArrangeLeftSideBars() {
    const ControllerManager& controllers = Controllers();
    ShowSlot(*_tournamentBar, controllers.TournamentController->IsUserAvailableToJoinTournament());
    // The rotating event's button stands in the right column, but is arranged with these.
    _collectEventButton->Init();
    _streakEventButton->Init();
    _sagaEventButton->Init();

    const int order = controllers.ConfigController->HomeScreenOrder;
    // With any other order the pass bar and the three offer bars keep the state they had, which is
    // hidden if nothing has shown them since BuildSideBars.
    if (order != 0 && order != 1) return;
    const bool hasPass = controllers.BattlePassController->IsBattlePassAvailable();
    const bool hasInApp = controllers.InAppOfferController->IsInAppOfferAvailable();
    const bool hasSpecial = controllers.SpecialOfferController->IsSpecialOfferAvailable();
    const bool hasIncremental = controllers.IncrementalOfferController->IsIncrementalOfferAvailable();

    // There are two places. The pass has the first; without it the order says which offer moves up there.
    const bool showsInApp = hasInApp && (order == 1 || !hasPass);
    // Order 0 favours the special offer and order 1 the in-app offer. With a pass and both offers,
    // order 0 shows the pass and the special offer, and order 1 the pass and the in-app offer.
    const bool showsSpecial = hasSpecial && (order == 0 || !hasInApp);
    // The incremental offer takes a place only if one is left. Under order 1, a pass with either
    // other offer fills both places, but without a pass just one of those two shows and the
    // incremental offer can stand beside it.
    const bool isIncrementalCrowdedOut = order == 0 ? hasSpecial : hasPass && (hasInApp || hasSpecial);
    // The menu only wakes the bar; the bar decides for itself whether the season lets it stay.
    auto& passBar = static_cast<BattlePassBarUI&>(*_battlePassBar);
    if (hasPass) {
        passBar.SetVisible(true);
    } else {
        passBar.SetBarStatus(false);
    }
    // The false results are passed on too, so arranging again also takes away a bar whose offer
    // has ended.
    _inAppOfferBarUI->SetInAppOfferBarStatus(showsInApp);
    _specialOfferBarUI->SetSpecialOfferBarStatus(showsSpecial);
    _incrementalOfferBarUI->SetIncrementalOfferBarStatus(hasIncremental && !isIncrementalCrowdedOut);
}

void MenuSceneController::ArrangeRightSideBars() {
    const GuildController& guild = *Controllers().GuildController;
    // A locked guild counts as having no event, which hides both guild slots below. As there is a
    // single current event, at most one of them shows.
    const GuildEventTypes event = guild.IsGuildUnlocked() ? guild.GetCurrentGuildEventType() : GuildEventTypes::None;
    ShowSlot(*_guildStarChestBar, event == GuildEventTypes::GuildStarChest);
    ShowSlot(*_guildTournamentBar, event == GuildEventTypes::GuildTournament);
    _piggyBankBarUI->SetPiggyBankStatus(Controllers().PiggyBankController->IsPiggyBankAvailable());
}

void MenuSceneController::ArrangeButtons() {
    AdBlockController& adBlock = *Controllers().AdBlockController;
    // Players in the experiment get the ad-block button or nothing, and the remove-ads button is
    // left as it was. StoreMenuPage::ArrangeOwnTiles splits its players by the same test.
    if (adBlock.IsUserInAdBlockExperiment()) return _adBlockHolder->SetVisible(adBlock.IsFeatureEnabled());

    const BattlePassController& pass = *Controllers().BattlePassController;
    // The button depends on the battle pass as well as on ads: a player who still sees ads gets no
    // button when no pass is available or its premium part is already bought.
    _removeAdsButton->SetVisible(!Controllers().UserController->IsAdsRemoved() && pass.IsBattlePassAvailable() &&
                                 !pass.IsBattlePassPremiumPurchased());
}

void MenuSceneController::SetButtonsInteractable(bool status) {
    _settingsButton->SetInteractable(status);
    _removeAdsButton->SetInteractable(status);
    // The tabs are looked up by node name on each call, so these strings must match the names the
    // tab bar gives its nodes.
    for (const char* tab : {"tab-store", "tab-leaderboard"})
        GetNode().FindNode(tab)->Find<Widget>()->SetInteractable(status);
}

}  // namespace tandix
