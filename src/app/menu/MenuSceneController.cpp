/*
 * Runs the main menu: on start it prepares the services, lays out the bars and buttons, subscribes
 * to the controllers' events and asks for running events and unsettled claims. From then on events
 * drive it: claims freeze and release the gold and life bars, and an event that finishes leads to
 * one delayed request for the next. Clicks play a sound and open popups, a level or a purchase.
 * Results of the name checks may arrive when no menu is open, so they are kept in a global until
 * one is.
 */
#include "app/menu/MenuSceneController.h"

#include <algorithm>

#include "ads/AdvertisementController.h"
#include "ads/interstitial/InterstitialConfigDTO.h"
#include "ads/interstitial/InterstitialController.h"
#include "analytics/AnalyticsController.h"
#include "app/menu/pages/MainMenuPage.h"
#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/config/ConfigController.h"
#include "core/events/EventManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/support/SupportLogController.h"
#include "core/tasks/ZundCoroutineController.h"
#include "core/time/TimeController.h"
#include "core/util/BoolText.h"
#include "economy/gold/FreeGoldController.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/gold/GoldHelpClaim.h"
#include "economy/lives/LifeBarUI.h"
#include "economy/offers/InAppOfferController.h"
#include "economy/offers/IncrementalOfferController.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardRecords.h"
#include "economy/store/StorePopupArgs.h"
#include "economy/subscription/SubscriptionController.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/endless_treasure/EndlessTreasureBarUI.h"
#include "events/endless_treasure/EndlessTreasureController.h"
#include "events/pinata/PinataMainMenuButton.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/treasure_quest/TreasureQuestMainMenuButton.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "guild/GuildController.h"
#include "guild/star_chest/GuildStarChestController.h"
#include "guild/tournament/GuildTournamentController.h"
#include "liveops/daily_reward/DailyRewardController.h"
#include "liveops/seasonal/SELeaderboardController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/wheel/WheelOfFortuneController.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/sdk/AppStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Animator.h"
#include "player/network/wire/GuildEventRecords.h"
#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/network/wire/StoreProduct.h"
#include "player/record/UserController.h"
#include "player/social/GooglePlayGamesController.h"
#include "player/sync/SyncController.h"
#include "ranking/profile/NameInvalidPopupArgs.h"
#include "ranking/tournament/TournamentController.h"
#include "ui/menu/pages/LevelCounterUI.h"
#include "ui/nickname/NicknamePopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// After an event ends, the backend needs a moment to start the next.
constexpr float NextEventDelay = 4;
constexpr float GameServicesDelay = 2;

// Runs at the end of OnStart and again at the first token received after that, so whatever is
// added here must bear being called twice for one menu.
void RequestRunningEvents() {
    Controllers().GuildController->RequestActiveGuildEventIfNecessary();
    Controllers().GuildController->SettleUnansweredGiftClaim();
    Controllers().GuildController->SettleUnansweredLifeGifts();
    Controllers().GuildTournamentController->SettleUnansweredClaim();
    Controllers().GuildStarChestController->SettleUnansweredClaim();
    Controllers().FreeGoldController->SettleUnheardClaim();
    GoldHelpClaim::SettleUnheard();
    Controllers().PiggyBankController->SettleUnheardTokenClaim();
    Controllers().TournamentController->SettleUnheardClaim();
    Controllers().SubscriptionController->SettleOwedClaim();
    Controllers().BattlePassController->SyncBattlePassOnExpiration();
    Controllers().EndlessTreasureController->RequestEndlessTreasureEventIfNecessary();
}

// Bound to both the time sync and the seasonal availability event, so the check runs again
// whichever of the two comes last.
void CheckForLeaderboardRewards() {
    Controllers().SELeaderboardController->CheckForLeaderboardRewards();
}

// What the name checks found waits while no menu can show it: a popup asked for while the scene changes would be
// cleared with the old one.
struct HeldNameNotice {
    NameInvalidTypes invalidType;
    // Set for a guild name only; a nickname notice leaves it empty.
    std::optional<GuildInfoDTO> guildInfo;
};
// Kept in a global rather than in the controller, so that notices survive the menu during which
// the check was started.
struct HeldNameNotices {
    std::vector<HeldNameNotice> popups;
};

void ShowOnMenu(NameInvalidTypes invalidType, std::optional<GuildInfoDTO> guildInfo = {}) {
    const SceneLoadingController& scenes = *Controllers().SceneLoadingController;
    // Both conditions are needed: the menu can still be the active scene while a change away from
    // it is under way. A result that arrives during a level is stored and shown on the next change
    // to the menu.
    if (!scenes.IsChangingScene() && Scenes::ActiveName() == GameConstants::MenuScene)
        return Popups().ShowNameInvalidPopup(invalidType, std::move(guildInfo), {});
    Global<HeldNameNotices>().popups.push_back({invalidType, std::move(guildInfo)});
}

void ShowHeldNameNotices(const std::string& /*current*/, const std::string& next) {
    if (next != GameConstants::MenuScene) return;
    // The list is emptied before the first popup is shown. Each notice thus appears once, and one
    // added meanwhile goes into the new list without disturbing this loop.
    for (HeldNameNotice& notice : std::exchange(Global<HeldNameNotices>().popups, {}))
        Popups().ShowNameInvalidPopup(notice.invalidType, std::move(notice.guildInfo), {});
}

void OnInvalidName(const ProfanityCheckInfoDTO& check) {
    if (!check.wasCleaned) return;
    // Logged before the reset, since the line reads the current nickname from the record.
    Log::Info("Nickname: {} is invalid ", Controllers().UserController->GetNickname());
    Controllers().UserController->SetDefaultNickname();
    ShowOnMenu(NameInvalidTypes::Nickname);
}

void OnInvalidGuildName(const ProfanityCheckInfoDTO& check, const GuildInfoDTO& guild) {
    if (check.wasCleaned) ShowOnMenu(NameInvalidTypes::Team, guild);
}

}  // namespace

void MenuSceneController::OnEnable() {
    // OnDisable must build the same observer, the same object and method, to take this one off
    // again.
    EventManager::Hub().OnIsMainMenuSceneAvailableEvent + Observer(this, &MenuSceneController::MainMenuAvailable);
}

void MenuSceneController::OnDisable() {
    EventManager::Hub().OnIsMainMenuSceneAvailableEvent - Observer(this, &MenuSceneController::MainMenuAvailable);
}

// The handlers are registered before the running events are requested, so that answers to those
// requests find this menu listening. Services are prepared first because the bars and popups that
// follow read their state.
void MenuSceneController::OnStart() {
    PrepareServices();

    _mainPage->LevelCounter->SetLevel(Controllers().UserController->GetUserLevel());
    ArrangeLeftSideBars();
    ArrangeRightSideBars();
    ShowAppropriatePopup();
    ArrangeButtons();
    _treasureQuestButton->ShowUI();
    _mainPage->PlayButtonAnimator->Play("PlayButtonAnim");

    RegisterEvents();
    // Any held name notices are shown when a scene change ends at the menu.
    Controllers().SceneLoadingController->SceneChanged.Add(this, &ShowHeldNameNotices);
    SendRetentionEvents();
    RequestRunningEvents();
}

void MenuSceneController::PrepareServices() {
    const ControllerManager& controllers = Controllers();
    _treasureQuestButton->Initialize();
    _pinataButton->Initialize();
    controllers.TreasureQuest->Initialize();
    controllers.PinataParty->Initialize();
    controllers.SupportLogController->Log("Current Game Screen -> Main Menu", "MenuSceneController");
    controllers.AnalyticsController->SendInternetConnectionEvent();
    controllers.InAppOfferController->ArrangeInAppOfferType();
    controllers.IncrementalOfferController->ArrangeIncrementalOfferType();

    AdvertisementController& ads = *controllers.AdvertisementController();
    ads.HideBanner();
    ads.ResetRewardedVideoLimitIfNecessary();
    ads.ResetRewardedVideoShowCountPerDayIfNecessary();
    ads.ResetInterstitialShowCountPerDayIfNecessary();

    // Counts each start of the menu scene, so returning from a level adds one as well.
    ++controllers.SessionDataController->MainMenuShowAmount;
    // The menu has now been reached, so the wish to return to it is cleared.
    controllers.SessionDataController->ShouldReturnMainMenuForChest = false;
}

// Updates the login days first and then reports by the player's age in days since registration.
// With register day 100 and today 103 the age is 3: it is on the list, so it is sent unless day 3
// or a later one was sent before. At age 5 no retention event goes out, and the next possible one
// is at 7.
void MenuSceneController::SendRetentionEvents() {
    constexpr int ReportedDays[] = {1, 2, 3, 7, 14};
    constexpr int FirstWeek = 7;
    UserController& user = *Controllers().UserController;
    AnalyticsController& analytics = *Controllers().AnalyticsController;

    const int today = Controllers().TimeController->GetPassedDaysUntilNow();
    // Subtracted in 64 bits and then clamped, so extreme day numbers cannot overflow an int.
    const int age = ClampToInt(int64_t{today} - user.GetRegisterDay());
    // The second half covers the day of registration: the last login day may already equal today
    // while no login day has been counted yet.
    if (today != user.GetLastLoginDay() || (age <= 0 && user.GetConsecutiveLoginDays() <= 0)) {
        user.SetLastLoginDay(today);
        user.AddConsecutiveLoginDays();
    }
    if (std::ranges::count(ReportedDays, age) > 0 && user.GetLastRetentionSendDay() < age) {
        // Sent after the count above was updated, so the number includes today.
        if (age == FirstWeek) analytics.SendConsecutiveDaysLoggedInEvent(user.GetConsecutiveLoginDays());
        // Remembering the age keeps later menu starts on the same day from sending the event
        // again.
        user.SetLastRetentionSendDay(age);
        analytics.SendRetentionEvent(age);
    }
    // Not limited to once a day: these two go out at every menu start up to and including day 7.
    if (age <= FirstWeek) {
        analytics.SendSessionsWithinD7Event(user.GetSessionCount());
        analytics.SendLevelAttemptsWithinD7Event(user.GetTotalLevelAttempts());
    }
}

// Events

void MenuSceneController::RegisterEvents() {
    const ControllerManager& controllers = Controllers();
    // This handler and the one for sync success take themselves off when first called; the others
    // below stay registered.
    controllers.UserController->OnTokenReceived.Add(this, &MenuSceneController::OnTokenReceived);
    controllers.SyncController->OnSyncSuccess.Add(this, &MenuSceneController::OnSyncSuccess);
    controllers.TimeController->OnTimeSynced.Add(this, &CheckForLeaderboardRewards);
    controllers.SeasonalEventController->OnAvailabilityUpdated.Add(this, &CheckForLeaderboardRewards);
    controllers.TournamentController->OnTournamentJoin.Add(this, &MenuSceneController::ArrangeLeftSideBars);

    // A bar stands still from the start of a claim until its reward has flown in. Without gold that is at once.
    controllers.DailyRewardController->OnDailyRewardClaimStart.Add(
        this, [this] { _goldBarUI->SetGoldBarFreezeStatus(true); });
    controllers.DailyRewardController->OnDailyRewardClaimSuccess.Add(this, [this](const DailyReward& reward) {
        _goldBarUI->CollectCoin(reward.GoldRewardAmount, true, Vec2(0), {});
    });
    // A popup that closes without paying (a failed claim, the close button) must not leave the bar frozen.
    controllers.DailyRewardController->OnDailyRewardPopupClose.Add(this, [this] {
        if (!Controllers().DailyRewardController->HasClaimedInPopup()) _goldBarUI->CollectCoin(0, false, Vec2(0), {});
    });
    WheelOfFortuneController& wheel = *controllers.WheelOfFortuneController;
    wheel.OnWheelOfFortuneRewardClaimStart.Add(this, [this](const WheelOfFortuneReward& reward) {
        // Freezes only the counters this reward will change; a reward of gold alone leaves the
        // life bar running.
        if (reward.GoldRewardAmount > 0) _goldBarUI->SetGoldBarFreezeStatus(true);
        if (reward.InfiniteLifeRewardMinutes > 0) _lifeBarUI->SetLifeBarFreezeStatus(true);
    });
    // The slice paid may be another than the one frozen for, when it pays a spin cut short by a killed game: each
    // counter flies in what it gets, or is freed with nothing.
    wheel.OnWheelOfFortuneRewardClaimSuccess.Add(this, [this](const WheelOfFortuneReward& reward) {
        // If the bar was frozen for gold but the slice paid is 30 minutes of infinite life, the
        // gold bar is released with 0 and the life bar receives 30.
        _goldBarUI->CollectCoin(reward.GoldRewardAmount, reward.GoldRewardAmount > 0, Vec2(0), {});
        _lifeBarUI->CollectInfiniteLife(reward.InfiniteLifeRewardMinutes);
    });
    // Likewise when the wheel closes between a claim's start and its collection (a failed claim, the back key).
    wheel.OnWheelOfFortunePopupClose.Add(this, [this] {
        // While the reward is still on its way the success handler will release the bars;
        // releasing them here would let them move too early.
        if (Controllers().WheelOfFortuneController->IsRewardOnItsWay()) return;
        _goldBarUI->CollectCoin(0, false, Vec2(0), {});
        _lifeBarUI->CollectInfiniteLife(0);
    });

    controllers.BattlePassController->OnBattlePassEventFinish.Add(this, &MenuSceneController::OnBattlePassEventFinish);
    controllers.BattlePassController->OnBattlePassEventReceived.Add(this, [this] {
        // The next event has arrived, so the finish of this one may ask for another.
        _isBattlePassEventRequestedAfterFinish = false;
        ArrangeLeftSideBars();
    });
    EndlessTreasureController& treasure = *controllers.EndlessTreasureController;
    treasure.OnEndlessTreasureEventFinish.Add(this, &MenuSceneController::OnEndlessTreasureEventFinish);
    treasure.OnEndlessTreasureEventReceived.Add(this, [this] {
        _isEndlessTreasureEventRequestedAfterFinish = false;
        // A bar already on screen is only refreshed; a hidden one is switched on.
        if (_endlessTreasureBar->IsVisible()) return _endlessTreasureBar->ArrangeAppropriateUI();
        _endlessTreasureBar->SetBarStatus(true);
    });
    controllers.GuildStarChestController->OnGuildStarChestFinish.Add(this, &MenuSceneController::OnGuildEventFinish);
    controllers.GuildTournamentController->OnGuildTournamentFinish.Add(this, &MenuSceneController::OnGuildEventFinish);
    controllers.GuildController->OnGuildActiveEventReceived.Add(this, [this](GuildEventTypes type) {
        // No event is running, so the flag stays set and another finish does not send a new
        // request.
        if (type == GuildEventTypes::None) return;
        _isGuildActiveEventRequestedAfterFinish = false;
        ArrangeRightSideBars();
    });
}

void MenuSceneController::OnTokenReceived() {
    // Only the first token matters here: the requests made in OnStart may have gone out without
    // one, and later tokens need no repeat.
    Controllers().UserController->OnTokenReceived.Remove(this, &MenuSceneController::OnTokenReceived);
    RequestRunningEvents();
}

void MenuSceneController::OnSyncSuccess() {
    Controllers().SyncController->OnSyncSuccess.Remove(this, &MenuSceneController::OnSyncSuccess);
    // The checks outlive this menu: a sync that changes what it shows opens it again at once.
    UserController& user = *Controllers().UserController;
    // The user record owns these callbacks instead of the menu, so an answer is still handled
    // after this menu has gone.
    user.IsNicknameInvalid({&user, &OnInvalidName});
    user.IsGuildNameInvalid({&user, &OnInvalidGuildName});

    const auto logOutcome = [this](bool status) {
        _logController.Log(
            fmt::format("Connect To Google Play Games Automatic Completed. Status -> {}", BoolText(status)));
    };
    // The question whether to connect is asked after the delay, so it reflects the state at that
    // time. Both this step and the logging of its outcome belong to the menu, whose members they
    // use.
    const auto connect = [this, logOutcome] {
        GooglePlayGamesController& games = *Controllers().GooglePlayGamesController;
        if (games.ShouldConnectToGooglePlayGamesAutomatic()) games.ConnectToGooglePlayGames(true, {this, logOutcome});
    };
    ZundCoroutineController::DoAfterGivenTime(GameServicesDelay, {this, connect});
}

void MenuSceneController::OnBattlePassEventFinish() {
    // Exchange sets the flag and returns its old value, so the first finish schedules a request
    // and repeated ones return here. The flag is cleared when a new event is received.
    if (std::exchange(_isBattlePassEventRequestedAfterFinish, true)) return;
    After(NextEventDelay, [] { Controllers().BattlePassController->SyncBattlePassOnExpiration(); });
}

void MenuSceneController::OnEndlessTreasureEventFinish() {
    // The same guard as for the battle pass: one request per finish until the next event has been
    // received.
    if (std::exchange(_isEndlessTreasureEventRequestedAfterFinish, true)) return;
    After(NextEventDelay, [] { Controllers().EndlessTreasureController->RequestEndlessTreasureEventIfNecessary(); });
}

void MenuSceneController::OnGuildEventFinish() {
    // Done on every finish, before the guard: the star chest and the guild tournament share this
    // handler and its flag, so the second to finish must still update the bars although it sends
    // no request.
    ArrangeRightSideBars();
    if (std::exchange(_isGuildActiveEventRequestedAfterFinish, true)) return;
    After(NextEventDelay, [] { Controllers().GuildController->RequestActiveGuildEventIfNecessary(); });
}

// Buttons

void MenuSceneController::OnPlayButtonClicked() {
    // Checked before the sound, so a click on a page that cannot be used has no effect at all.
    if (!_mainPage->IsInteractableInHierarchy()) return;
    PlayButtonClick();
    // RefusePlay returning true means that the level must not open.
    if (!_mainPage->RefusePlay()) MainMenuPage::OpenNormalLevel();
}

void MenuSceneController::OnStoreButtonClicked(int showStoreLocation) {
    PlayButtonClick();
    // The number is cast without a check, so whatever a button passes has to match a value of
    // ShowStoreLocations.
    Popups().ShowStorePopup({.ShowStoreLocation = static_cast<ShowStoreLocations>(showStoreLocation)});
}

void MenuSceneController::OnSettingButtonClicked() {
    PlayButtonClick();
    Popups().ShowSettingsPopup();
}

void MenuSceneController::OnRateusButtonClicked() {
    PlayButtonClick();
    Service<AppStore>().OpenStorePage();
}

void MenuSceneController::OnLeaderboardClicked() {
    // Blocks further clicks from here until the leaderboard closes, including the time the
    // nickname popup is open in between.
    if (std::exchange(_isLeaderboardPopupShowing, true)) return;
    PlayButtonClick();
    const auto showLeaderboard = [this] {
        Popups().ShowLeaderboardPopup({.OnPopupClose = {this, [this] { _isLeaderboardPopupShowing = false; }}});
    };
    // A reference into the session data, so clearing it below lasts beyond this menu and the name
    // is asked for once.
    bool& asksForName = Controllers().SessionDataController->ShouldLeaderboardNicknamePopupShow;
    if (!asksForName || Controllers().UserController->IsNicknameChanged()) return showLeaderboard();

    asksForName = false;
    NicknamePopupArgs args;
    // The leaderboard follows when the nickname popup closes, which also leads to the flag above
    // being cleared in the end.
    args.OnPopupClose = {this, showLeaderboard};
    Popups().ShowNicknamePopup(std::move(args));
}

void MenuSceneController::OnRemoveAdsButtonClicked() {
    PlayButtonClick();
    Controllers().PurchaseController->BuyProduct(GetRemoveAdsProductType());
}

// Picks the product in steps: the configured id, replaced by the model's when model intervention
// is on, then looked up in the store. An empty or unknown id ends in RemoveAds2.
ProductTypes MenuSceneController::GetRemoveAdsProductType() {
    const InterstitialConfigDTO& config = *Controllers().ConfigController->InterstitialConfig;
    std::string productId = config.removeAdsOverrideProductString;
    if (config.useModelIntervention) {
        const auto model = Controllers().InterstitialController->GetModelConfig();
        // With intervention on but no model, the id becomes empty, so the configured one is not
        // used as a fallback.
        productId = model ? model->removeAdsProductId : "";
    }
    const StoreProduct* product =
        productId.empty() ? nullptr : Controllers().PurchaseController->FindStoreProductFromProductId(productId);
    return product ? product->ProductType : ProductTypes::RemoveAds2;
}

}  // namespace tandix
