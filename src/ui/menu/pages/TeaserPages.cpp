/*
 * Lays out two pages that announce features, each as a coloured ground with a column of banner,
 * pictures and notice over it. The team page picks its notice by whether guilds are unlocked. The
 * ranking page also shows the player's nickname and level: its button opens the nickname popup,
 * and the controller's change event brings the new name back through ShowPage.
 */
#include "ui/menu/pages/TeaserPages.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "guild/GuildController.h"
#include "player/record/UserController.h"
#include "ui/menu/pages/PageParts.h"
#include "ui/popup/PopupController.h"
#include "ui/theme/Icon.h"

namespace tandix {
namespace {

Ui Benefit(const char* icon, const char* text) {
    return Card({Picture(icon).Size(170).Bob(), Label(text, Theme::Strong).FontSize(42)}).Size(304, 360).Gap(8);
}

Ui PodiumStep(const char* prize, const char* place, float height, const Swatch& swatch) {
    const Ui step = Panel(swatch.Plate(36, 18), {Label(place, swatch.Text(120))}).Size(280, height);
    // The prize scales with its step: about 266 units over the 370 step and 151 over the 210 one,
    // so each stays narrower than the step's 280.
    return Column({Picture(prize).Size(height * 0.72f).Bob(), step}).Gap(10);
}

}  // namespace

void TeamTeaserPage::BuildLayout() {
    // Read once, while the page is laid out; it decides both the notice's text and its icon.
    const bool isUnlocked = Controllers().GuildController->IsGuildUnlocked();
    const std::string status = isUnlocked
                                   ? "Teams are\n<color=red>coming soon!</color>"
                                   : fmt::format("<color=red>Pass</color> Level {}\n<color=red>to unlock</color> Teams",
                                                 GuildController::LastLockedLevel);
    Add(Ground({0x35B4F5, 0x2B45C4}));
    Add(PageColumn({
        Banner("Teams", Theme::Orange),
        Prize(Icon::TabTeam, 380),
        Label("Everything is better together!", Theme::Heading),
        Row({Benefit(Icon::Heart, "Get free\nlives"), Benefit(Icon::ChestPurple, "Open star\nchests"),
             Benefit(Icon::Trophy, "Win team\ncontests")}),
        PageNotice(isUnlocked ? Icon::Hourglass : Icon::Lock, Label(status, Theme::Strong)),
    }));
}

void RankingTeaserPage::BuildLayout() {
    // Listed from left to right, which puts first place in the middle. The row aligns the columns
    // at their ends, so steps of different heights share one floor.
    const UiList podium = {
        PodiumStep(Icon::MedalSilver, "2", 270, Theme::Blue),
        PodiumStep(Icon::Trophy, "1", 370, Theme::Yellow),
        PodiumStep(Icon::MedalBronze, "3", 210, Theme::Green),
    };
    const UiList names = {
        Label(Theme::Strong).Plain().SingleLine().Bind(_nickname),
        Label(Theme::Caption).FontSize(42).Bind(_level),
    };
    const UiList player = {
        Picture(Icon::Avatar).Size(140),
        Column(names).Gap(0).AlignItems(Align::Start).Grow(),
        IconButton(Icon::Pencil).Named("rename").OnTap(this, &RankingTeaserPage::OnRenameButtonClicked),
    };
    Add(Ground({0xE65CC0, 0x5A2BB8}));
    Add(PageColumn({
        Banner("Leaderboard", Theme::Blue),
        Stack({Rays(900), Row(podium).Gap(12).AlignItems(Align::End), Sparkles()}).Margin({0, 20}),
        Card(player).Horizontal().Gap(24).Width(940),
        PageNotice(Icon::Hourglass, Label("Rankings are\n<color=red>coming soon!</color>", Theme::Strong)),
    }));
    // Subscribed only after the column is built, since ShowPage writes to the two labels bound
    // there. The event reports changes only, so the direct call below fills in the first values.
    Controllers().UserController->OnNicknameChanged.Add(this, &RankingTeaserPage::ShowPage);
    ShowPage();
}

void RankingTeaserPage::ShowPage() {
    const UserController& user = *Controllers().UserController;
    _nickname->SetText(user.GetNickname());
    // The level is read again here too, but only when the page is laid out or the nickname
    // changes.
    _level->SetText(fmt::format("Level {}", user.GetUserLevel()));
}

void RankingTeaserPage::OnRenameButtonClicked() {
    PlayClickButtonAudio();
    // Nothing is written to the label here; a new name arrives through OnNicknameChanged.
    Popups().ShowNicknamePopup();
}

}  // namespace tandix
