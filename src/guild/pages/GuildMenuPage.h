#pragma once

#include <optional>
#include <string>
#include <vector>

#include "guild/GuildController.h"
#include "guild/pages/GuildBasePage.h"
#include "platform/runtime/Task.h"
#include "ui/menu/BaseMenuPage.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class GuildChatSlot;
class GuildSuggestionPage;
class GuildCreatePage;
class GuildInfoPage;
class GuildSearchPage;

enum class GuildMenuStates : uint8_t { Active = 0, Inactive = 1, NoInternet = 2 };
enum class GuildTabs : uint8_t { Tab1 = 1, Tab2 = 2, Tab3 = 3 };

/// The team page of the menu: locked, without a connection, or three tabs over five sub-pages. It makes sure the
/// backend has the whole player record before it shows anything of a team, and caches the records the sub-pages
/// show. The rules are the controller's; the page only asks and draws.
class GuildMenuPage : public BaseMenuPage {
public:
    explicit GuildMenuPage(class MenuUI& menuUI) : BaseMenuPage(menuUI, MenuPages::GuildMenu) {}

    bool IsJoinToNewGuild = false;  // the chat announces the new member once it is connected
    GuildTabs CurrentGuildTab = GuildTabs::Tab1;
    GuildPages CurrentGuildPage = GuildPages::GuildJoin;
    GuildMenuStates CurrentGuildMenuState = GuildMenuStates::Inactive;
    std::optional<GuildInfoDTO> GuildInfo;
    std::optional<std::vector<GuildInfoDTO>> SuggestedGuilds, SearchedGuilds;

    void ShowPage() override;
    void HidePage() override;
    bool IsScrollRestricted() const override { return false; }

    void ShowGuildFirstTab();
    /// The backend has held the whole record since this page asked, so team data may show.
    bool IsSyncCompleted() const { return _isSyncCompleted; }
    void OpenGuildTab(bool isUserJoinedGuild, GuildTabs guildTab);

    using GuildsCallback = Callback<const std::vector<GuildInfoDTO>&>;
    using GuildCallback = Callback<const GuildInfoDTO&>;
    void GetSuggestedGuilds(GuildsCallback onGetSuggestedGuilds, bool forceToGet);
    /// Every search asks the backend: `forceToGet` changes nothing.
    void SearchGuilds(const std::string& searchPattern, GuildsCallback onGetSearchedGuilds, bool forceToGet = true);
    void GetGuildInfo(GuildCallback onGetSelfGuildInfo);
    void GetGuildInfoSilence();
    void UpdateGuildInfoSilence(const GuildInfoDTO& guildInfo);
    /// The controller charges the price on every success, also when this page is gone by then.
    void CreateGuild(const std::string& guildName, const std::string& guildDescription, int minLevelRequirement,
                     int badgeId, int status, GuildCallback onCreateGuild = {});

    void SetGuildInfo(const GuildInfoDTO* guildInfo);
    void SetSuggestedGuilds(const std::vector<GuildInfoDTO>& guilds) { SuggestedGuilds = guilds; }
    void SetSearchedGuilds(const std::vector<GuildInfoDTO>& guilds) { SearchedGuilds = guilds; }
    void ShowPreLoader();
    void HidePreLoader();
    void SetWarningStatus(bool shown);
    void SetNoGuildsWarningStatus(bool shown);
    void ArrangeNotificationUI();
    void OnGuildTabButtonClicked(int guildTab);

    GuildChatSlot& ChatPage() const { return *_chatPage; }
    GuildCreatePage& CreatePage() const { return *_createPage; }
    GuildInfoPage& InfoPage() const { return *_infoPage; }

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnStart() override;
    void ArrangePage();
    void OnConnectivityChanged(bool) { ArrangePage(); }
    void OnSyncSuccess();
    void OnSyncFail();
    void AfterSync();
    void ShowTabs();
    void ShowSubPage(GuildPages page);
    void HideSubPage(GuildPages page);
    void OnFirstJoinStart();
    void OnFirstJoinComplete();

    bool _isSyncInProgress = false, _isSyncCompleted = false;
    Handle<GuildChatSlot> _chatPage;
    Handle<GuildSuggestionPage> _suggestionPage;
    Handle<GuildCreatePage> _createPage;
    Handle<GuildInfoPage> _infoPage;
    Handle<GuildSearchPage> _searchPage;
    Handle<Widget> _activeParent, _inactiveParent, _noConnectionParent, _tabBar, _preloader, _warning, _noGuildsWarning;
    Handle<LabelWidget> _warningText;
    std::vector<Handle<ButtonWidget>> _tabButtons;
    Handle<class BadgeWidget> _warningBadge, _countBadge;  // on the menu's team tab
    static constexpr float KeyboardHideDelay = 0.5f;
    TaskHandle _keyboardHide;
};

}  // namespace tandix
