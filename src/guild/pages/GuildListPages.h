#pragma once

#include <vector>

#include "guild/pages/GuildBasePage.h"
#include "platform/ui/Builder.h"

namespace tandix {

class GuildSuggestItem;
class ScrollWidget;
class TextFieldWidget;
struct GuildInfoDTO;

/// A list of teams to join, one row each; a tapped row opens the team, where the join rules apply.
class GuildListPage : public GuildBasePage {
public:
    using GuildBasePage::GuildBasePage;

    void HidePage() override;
    virtual void HideKeyboard() {}

protected:
    Ui ListView();
    void BuildRows(const std::vector<GuildInfoDTO>& guilds);
    void DestroyRows();
    void OnCreate() override;

private:
    void OnJoinGuildButtonClicked(GuildSuggestItem& row);

    Handle<ScrollWidget> _list;
    std::vector<Handle<GuildSuggestItem>> _rows;
};

/// Teams of the player's country, for a player in no team.
class GuildSuggestionPage : public GuildListPage {
public:
    explicit GuildSuggestionPage(GuildMenuPage& menuPage) : GuildListPage(menuPage, GuildPages::GuildJoin) {}

    void ShowPage(const std::vector<GuildInfoDTO>& suggestedGuilds);
    void UpdatePage(const std::vector<GuildInfoDTO>& suggestedGuilds) { BuildRows(suggestedGuilds); }
    void HidePage() override;

private:
    void BuildLayout() override;
};

/// Teams whose names match what the player typed. It keeps its results while hidden, until the player joins a team.
class GuildSearchPage : public GuildListPage {
public:
    explicit GuildSearchPage(GuildMenuPage& menuPage) : GuildListPage(menuPage, GuildPages::GuildSearch) {}

    void ShowPage() { SetVisible(true); }
    void UpdatePage() {}
    bool IsKeyBoardActive() const;
    void HideKeyboard() override;

private:
    void BuildLayout() override;
    void OnCreate() override;
    /// Field emptied, rows gone, page hidden.
    void Reset();
    void OnClearButtonClicked();
    void OnSearchGuildNameInputFieldValueChanged(const std::string& text);
    void OnSearchGuildsButtonClicked();

    Handle<TextFieldWidget> _searchField;
};

}  // namespace tandix
