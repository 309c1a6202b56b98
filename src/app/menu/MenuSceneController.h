#pragma once

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "ui/popup/PopupChain.h"

namespace tandix {

class Widget;
enum class ProductTypes;
struct GuildInfoDTO;
struct ProfanityCheckInfoDTO;

/// The root of "MenuScene", made anew on every arrival. It builds the menu, decides which side buttons and which
/// popups the player meets, and follows the live events while the menu is open.
class MenuSceneController : public Component {
public:
    bool MainMenuAvailable() const { return true; }

    /// The plain way into the level: it neither resumes a snapshot nor offers boosters.
    void OnPlayButtonClicked();
    void OnStoreButtonClicked(int showStoreLocation);
    void OnSettingButtonClicked();
    void OnRateusButtonClicked();
    void OnLeaderboardClicked();
    void OnRemoveAdsButtonClicked();
    /// The store, settings, leaderboard and remove-ads buttons.
    void SetButtonsInteractable(bool status);

    static ProductTypes GetRemoveAdsProductType();

private:
    // MenuSceneController.cpp
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void PrepareServices();
    void RegisterEvents();
    void OnTokenReceived();
    void OnSyncSuccess();
    void OnBattlePassEventFinish();
    void OnEndlessTreasureEventFinish();
    void OnGuildEventFinish();
    static void SendRetentionEvents();

    // MenuSceneControllerLayout.cpp
    void OnCreate() override;
    void BuildTopBar();
    void BuildSideBars();
    void ArrangeLeftSideBars();
    void ArrangeRightSideBars();
    void ArrangeButtons();

    // MenuSceneControllerPopups.cpp
    /// The popups that open by themselves on this arrival, one after another.
    void ShowAppropriatePopup();
    std::vector<PopupChainStep> ArrivalChain();
    void ClaimGoldHelp(int gold);

    Handle<class MenuUI> _menuUI;
    Handle<class MainMenuPage> _mainPage;
    Handle<class GoldBarUI> _goldBarUI;
    Handle<class LifeBarUI> _lifeBarUI;
    Handle<class InAppOfferBarUI> _inAppOfferBarUI;
    Handle<class SpecialOfferBarUI> _specialOfferBarUI;
    Handle<class IncrementalOfferBarUI> _incrementalOfferBarUI;
    Handle<class PiggyBankBarUI> _piggyBankBarUI;
    Handle<class TreasureQuestMainMenuButton> _treasureQuestButton;
    Handle<class PinataMainMenuButton> _pinataButton;
    Handle<class EndlessTreasureBarUI> _endlessTreasureBar;
    Handle<class EventUIBase> _collectEventButton, _streakEventButton;
    Handle<class EventUIBase> _sagaEventButton;
    Handle<Widget> _settingsButton, _removeAdsButton, _adBlockHolder;
    // Places for the buttons of the live events; an empty one takes no room.
    Handle<Widget> _tournamentBar, _battlePassBar, _guildStarChestBar, _guildTournamentBar;

    bool _isLeaderboardPopupShowing = false;
    bool _isGuildActiveEventRequestedAfterFinish = false;
    bool _isBattlePassEventRequestedAfterFinish = false;
    bool _isEndlessTreasureEventRequestedAfterFinish = false;
    ZundLogController _logController{ZundLogLevels::Log, "MenuSceneController"};
};

}  // namespace tandix
