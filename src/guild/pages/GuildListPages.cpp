/*
 * Shows teams as rows, either suggested to the player or found by name, and sends a tapped row
 * into the join popup. The shared base holds the scroll list and its rows; the two pages differ in
 * where the teams come from and in when rows are dropped. Suggestions are passed in by the menu
 * page and destroyed on hiding, while search results come back from Menu().SearchGuilds and are
 * kept on hiding. BuildLayout has to place ListView before OnCreate runs, since OnCreate uses the
 * bound _list.
 */
#include "guild/pages/GuildListPages.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "guild/GuildController.h"
#include "guild/GuildTexts.h"
#include "guild/pages/GuildJoinFlow.h"
#include "guild/pages/GuildMenuPage.h"
#include "guild/views/GuildSuggestItem.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {

Ui GuildListPage::ListView() {
    return Scroll().Gap(16).Padding({8, 8, 8, 40}).Grow().FillWidth().Bind(_list);
}

void GuildListPage::OnCreate() {
    LockWhileMenuDrags(*_list);
}

void GuildListPage::DestroyRows() {
    for (GuildSuggestItem* row : _rows) row->Remove();
    _rows.clear();
}

void GuildListPage::BuildRows(const std::vector<GuildInfoDTO>& guilds) {
    // Old rows go first, so each call replaces the list and an empty result leaves it empty.
    DestroyRows();
    const std::vector<std::string>& applied = Player().GetAppliedGuilds();
    for (const GuildInfoDTO& guild : guilds) {
        const bool isApplied = std::ranges::find(applied, guild.guildId) != applied.end();
        const Callback<GuildSuggestItem&> onJoin{this, &GuildListPage::OnJoinGuildButtonClicked};
        if (CurrentGuildPage == GuildPages::GuildSearch) {
            _rows.emplace_back(_list->Add(View<GuildSearchItem>(guild, isApplied, onJoin).FillWidth()));
        } else {
            _rows.emplace_back(_list->Add(View<GuildSuggestItem>(guild, isApplied, onJoin).FillWidth()));
        }
    }
    _list->SetVisible(true);
    ResetScrollRect(*_list);
}

void GuildListPage::HidePage() {
    HideKeyboard();
    SetVisible(false);
}

void GuildListPage::OnJoinGuildButtonClicked(GuildSuggestItem& row) {
    if (IsMenuDragging()) return;
    PlayClickButtonAudio();
    // The popup's answers may come when BuildRows has already replaced the rows, so the hooks hold
    // a handle and test it instead of keeping the reference.
    const Handle<GuildSuggestItem> target(row);
    OpenGuildToJoin(Menu(), row.GuildId,
                    {.onApplied = {this,
                                   [target] {
                                       if (target) target->ChangeJoinButtonStatus(true);
                                   }},
                     .onMissing = {this, [this, target] {
                                       if (!target) return;
                                       // The entry leaves _rows before the widget is removed, so
                                       // DestroyRows does not meet it a second time.
                                       std::erase_if(_rows,
                                                     [&](const Handle<GuildSuggestItem>& r) { return r == target; });
                                       target->Remove();
                                   }}});
}

// Suggestions

void GuildSuggestionPage::BuildLayout() {
    Add(Column({Label("Teams for you", Theme::Heading), ListView()}).Gap(12).Fill());
}

void GuildSuggestionPage::ShowPage(const std::vector<GuildInfoDTO>& suggestedGuilds) {
    SetVisible(true);
    BuildRows(suggestedGuilds);
}

void GuildSuggestionPage::HidePage() {
    GuildListPage::HidePage();
    // The menu page requests suggestions anew each time this tab opens, so these rows would be
    // rebuilt anyway.
    DestroyRows();
}

// Search

void GuildSearchPage::BuildLayout() {
    const UiList bar = {
        TextField("Team name")
            .MaxLength(24)
            .Named("teamsearch")
            .OnChanged(this, &GuildSearchPage::OnSearchGuildNameInputFieldValueChanged)
            .Grow()
            .Bind(_searchField),
        IconButton(Icon::Trash, Theme::Grey).Named("clearsearch").OnTap(this, &GuildSearchPage::OnClearButtonClicked),
        Button("Search", Theme::Secondary)
            .Compact()
            .Named("search")
            .OnTap(this, &GuildSearchPage::OnSearchGuildsButtonClicked),
    };
    Add(Column({Card(bar).Horizontal().Gap(14).FillWidth(), ListView()}).Gap(16).Fill());
}

void GuildSearchPage::OnCreate() {
    GuildListPage::OnCreate();
    // Reset runs below for the starting state and again on each OnGuildJoin, so results from
    // before the join do not linger.
    Controllers().GuildController->OnGuildJoin.Add(this, &GuildSearchPage::Reset);
    Reset();
}

void GuildSearchPage::Reset() {
    _searchField->SetText("");
    DestroyRows();
    SetVisible(false);
}

bool GuildSearchPage::IsKeyBoardActive() const {
    return _searchField->IsFocused();
}

void GuildSearchPage::HideKeyboard() {
    if (IsKeyBoardActive()) _searchField->Unfocus();
}

void GuildSearchPage::OnClearButtonClicked() {
    _searchField->SetText("");
}

void GuildSearchPage::OnSearchGuildNameInputFieldValueChanged(const std::string& text) {
    // Text that is not allowed is replaced by its filtered form at once; empty text returns early,
    // so an emptied field gives no toast.
    if (text.empty() || GuildTexts::IsAllowed(text)) return;
    GuildTexts::Toast(GuildTexts::NotSupported);
    _searchField->SetText(GuildTexts::Filtered(text));
}

void GuildSearchPage::OnSearchGuildsButtonClicked() {
    PlayClickButtonAudio();
    const std::string pattern = _searchField->Text();
    if (pattern.size() < GuildTexts::MinNameLength) return GuildTexts::Toast("At least three characters\nneeded!");
    if (!GuildTexts::IsAllowed(pattern)) return GuildTexts::Toast(GuildTexts::NotSupported);
    // The keyboard closes only after both checks pass, so a refused name can be corrected in
    // place. BuildRows runs only on success: a failed search leaves the earlier rows.
    HideKeyboard();
    Menu().SearchGuilds(pattern, {this, [this](const std::vector<GuildInfoDTO>& guilds) { BuildRows(guilds); }});
}

}  // namespace tandix
