/*
 * Fills the profile card for the player or for someone picked from a leaderboard, and holds the
 * announcement and the button that lead to it. ArrangePopup chooses between the two cases. The
 * player's own card is filled from the local record, with the team name fetched afterwards;
 * another player's card is filled from the leaderboard row, with the statistics fetched
 * afterwards. Statistics pass through FormatStats, whose results are matched to the tiles by
 * position. The edit buttons close the card before opening the next screen.
 */
#include "ranking/profile/ProfilePopup.h"

#include <numeric>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "guild/GuildController.h"
#include "guild/views/ProBadgeUI.h"
#include "platform/device/Device.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/profile/CountryFlagController.h"
#include "player/profile/ProfileController.h"
#include "player/record/UserController.h"
#include "ranking/pro_pass/ProPassScreens.h"
#include "ranking/profile/ProfilePopupArgs.h"
#include "ui/nickname/NicknamePopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

struct StatRow {
    const char* name;
    const char* icon;
};

// The order is tied to the list returned by FormatStats: the first value goes to the first tile,
// and so on. Moving, adding or removing a row here needs the same change there, or values appear
// under the wrong names.
constexpr StatRow StatRows[ProfilePopup::StatCount] = {
    {"Level", Icon::Star},
    {"Stars per Tournament", Icon::StarWhite},
    {"Tournament Wins", Icon::Trophy},
    {"Average Placement", Icon::Medal},
    {"Matches per Second", Icon::Lightning},
    {"Gold Trophies", Icon::Medal},
    {"Silver Trophies", Icon::MedalSilver},
    {"Bronze Trophies", Icon::MedalBronze},
    {"Hours Online", Icon::Clock},
};

const Swatch& PlainCopyColour() {
    return Theme::Secondary;
}

const Swatch& CopiedCopyColour() {
    return Theme::Primary;
}

Ui EditButton(const char* name) {
    return IconButton(Icon::Pencil, Theme::Orange).Size(76).Named(name);
}

}  // namespace

// ---- Statistics

void ProfileStatItem::BuildLayout() {
    // Shows "0" until SetValue is called, so a tile is not blank while another player's statistics
    // are on their way.
    Add(Panel(PanelStyle::Flat(Color::Hex(0xFFF1D6), 26),
              {Picture(_icon).Size(56), Label("0", Theme::Heading.Sized(46)).SingleLine().Bind(_value),
               Label(_name, Theme::Caption).Lines(2)})
            .Gap(2)
            .Padding(10)
            .Size(240, 200));
}

void ProfileStatItem::SetValue(const std::string& value) {
    _value->SetText(value);
}

// Returns one text per entry of StatRows, in the same order. Each ratio falls back to 0 when there
// is nothing to divide by, so a new player sees "0.0" instead of a division by zero.
std::vector<std::string> ProfilePopup::FormatStats(const PlayerStatsDTO& s) {
    // 45 stars over 10 tournaments give 4.5. The casts are needed because integer division would
    // give 4.
    const float starsPerTournament =
        s.tournamentsEntered > 0 ? static_cast<float>(s.totalTournamentStars) / static_cast<float>(s.tournamentsEntered)
                                 : 0.0f;
    // The start value 0LL makes the sum run in long long. Placements 1, 4 and 2 add up to 7, and 7
    // / 3 is shown as "2.3".
    const float placement =
        s.tournamentPlacements.empty()
            ? 0.0f
            : static_cast<float>(std::accumulate(s.tournamentPlacements.begin(), s.tournamentPlacements.end(), 0LL)) /
                  static_cast<float>(s.tournamentPlacements.size());
    // Adds up all matches and all seconds before dividing, so long games weigh more than short
    // ones. 30 matches in 60 seconds and 50 in 20 give 80 / 80, shown as "1.0/s"; averaging the
    // two rates would give 1.5.
    long long matches = 0, seconds = 0;
    for (const MatchHistory& match : s.matchHistories) {
        matches += match.matchesMade;
        seconds += match.timeUsed;
    }
    const float perSecond = seconds > 0 ? static_cast<float>(matches) / static_cast<float>(seconds) : 0.0f;
    // The last entry turns playTime from seconds into hours, so 5400 becomes "1.50".
    return {
        std::to_string(s.playerLevel),
        fmt::format("{:.1f}", starsPerTournament),
        std::to_string(s.tournamentWins),
        fmt::format("{:.1f}", placement),
        fmt::format("{:.1f}/s", perSecond),
        std::to_string(s.goldTrophies),
        std::to_string(s.silverTrophies),
        std::to_string(s.bronzeTrophies),
        fmt::format("{:.2f}", static_cast<float>(s.playTime) / 3600.0f),
    };
}

// ---- The card

void ProfilePopup::BuildLayout() {
    UiList stats;
    // All tiles are bound to the same _stats in row order, and SetupStats relies on that order.
    for (const StatRow& row : StatRows) stats.push_back(View<ProfileStatItem>(row.name, row.icon).Bind(_stats));

    // The edit button and the red dot start hidden, because the layout is built before it is known
    // whose card this is. SetupUI reveals them for the player's own card.
    const UiList picture = {
        Panel(PanelStyle::Flat(Color::Hex(0x6C4AD8), 999), {Picture().Size(190).Bind(_picture)}).Size(230, 230),
        Stack({EditButton("edit-sticker").OnTap(this, &ProfilePopup::OnProfileStickerEditButtonClicked)})
            .At(Anchor::BottomRight, 0, 0)
            .Hidden()
            .Bind(_stickerEditArea),
        Badge("!").Hidden().Bind(_redDot),
    };
    const UiList nameRow = {
        Label(Theme::Heading.Sized(58)).Plain().SingleLine().AlignLeft().Bind(_nickname),
        Stack({EditButton("edit-nickname").OnTap(this, &ProfilePopup::OnPlayerNameEditButtonClicked)})
            .Hidden()
            .Bind(_nicknameEditArea),
    };
    const UiList idRow = {
        Label(Theme::Caption).SingleLine().AlignLeft().Bind(_playerId),
        IconButton(Icon::Copy, PlainCopyColour())
            .Size(70)
            .Named("copy-id")
            .OnTap(this, &ProfilePopup::OnPlayerIdCopyButtonClicked)
            .Bind(_copyButton),
    };
    const UiList details = {
        Row(nameRow).Gap(10),
        Row(idRow).Gap(10),
        Row({Picture(Icon::TabTeam).Size(54), Label(Theme::Strong).Plain().SingleLine().Bind(_guildName)})
            .Gap(8)
            .Hidden()
            .Bind(_guildRow),
        Row({Picture().Size(54).Bind(_regionFlag), Label(Theme::Strong).SingleLine().Bind(_regionName),
             Row({View<ProPassHudUI>(),
                  EditButton("edit-badge").Size(64).OnTap(this, &ProfilePopup::OnBadgeEditButtonClicked)})
                 .Gap(4)
                 .Hidden()
                 .Bind(_proPassHud),
             View<ProBadgeUI>(70).Hidden().Bind(_proBadge)})
            .Gap(12),
    };
    Add(Dialog("Profile", {Row({Stack(picture), Column(details).Gap(6).AlignItems(Align::Start).Grow()}).Gap(24),
                           Grid(3, stats).Gap(12)})
            .Gap(24)
            .Ribbon(Theme::Blue)
            .OnClose(this, &ProfilePopup::OnCloseButtonClicked));
}

void ProfilePopup::ArrangePopup() {
    // While the team request is under way a new arrange is ignored, which prevents a second
    // request. OnGuildDataFetched lifts the block.
    if (_isGuildRequestRunning) return;
    const ProfilePopupArgs& args = Args<ProfilePopupArgs>();
    // The player's own row in a leaderboard is treated like a card opened without a row, so it
    // gets the local data and the edit buttons.
    if (args.LeaderboardItem && !args.LeaderboardItem->IsMe) {
        Controllers().ProfileController->GetRemotePlayerStats(args.UserId,
                                                              {this, &ProfilePopup::OnGetRemoteStatsComplete});
        // The row already holds the name, team and country, so the card is filled at once without
        // waiting for the statistics.
        SetupUIForRemotePlayer();
        return SetupButtons(false);
    }
    SetupStats(Player().GetPlayerStats());
    const std::string guildId = Player().GetGuildData().guildId;
    // Clears the team first. Without a guild the row stays hidden, and with one it appears when
    // the answer arrives.
    SetGuildName("");
    if (!guildId.empty()) {
        // Set before the call, so that an answer given during the call itself would still leave
        // the flag cleared.
        _isGuildRequestRunning = true;
        Controllers().GuildController->GetGuild(guildId, {this, &ProfilePopup::OnGuildDataFetched});
    }
    SetupButtons(true);
    SetupUI();
}

void ProfilePopup::SetupUI() {
    UserController& user = Player();
    // With no sticker equipped, the picture and its edit button are left as they are.
    if (const StickerConfig* worn = Controllers().ProfileController->GetCurrentlyEquippedSticker()) {
        _picture->SetImage(worn->stickerImage);
        _picture->SetVisible(true);
        _stickerEditArea->SetVisible(true);
    }
    _redDot->SetVisible(user.HasUnseenProfileUpdates());
    _nickname->SetText(user.GetNickname());
    _nicknameEditArea->SetVisible(true);
    const std::string country = user.GetCountryCode();
    // The flag is looked up with the code in lower case, while the label shows it in upper case:
    // "se" finds the flag and reads "SE".
    _regionFlag->SetImage(Controllers().CountryFlagController->GetCountryFlag(text::ToLower(country)));
    _regionName->SetText(text::ToUpper(country));
    _playerId->SetText(user.GetUserId());
    // What the player copied elsewhere stays on the clipboard: only the button starts plain again.
    _copyButton->SetSwatch(PlainCopyColour());
}

// Reads LeaderboardItem without testing it, so it may be called only after ArrangePopup has found
// a row. The row has no sticker to show here, so the country's flag serves as both the picture and
// the region flag.
void ProfilePopup::SetupUIForRemotePlayer() {
    const LeaderboardPlayerItem& row = *Args<ProfilePopupArgs>().LeaderboardItem;
    _nickname->SetText(row.UserName);
    _playerId->SetText(row.UserId);
    SetGuildName(row.TeamName);
    const Image flag = Controllers().CountryFlagController->GetCountryFlag(text::ToLower(row.CountryCode));
    _picture->SetImage(flag);
    _regionFlag->SetImage(flag);
    _regionName->SetText(text::ToUpper(row.CountryCode));
    _proBadge->SetVisible(row.IsPro);
    _copyButton->SetSwatch(PlainCopyColour());
}

// For another player the badge is left alone, because SetupUIForRemotePlayer has just set it from
// IsPro. On the player's own card the pass icon takes its place.
void ProfilePopup::SetupButtons(bool isMe) {
    _proPassHud->SetVisible(isMe);
    if (isMe) _proBadge->SetVisible(false);
}

// An empty name hides the whole row, since the team icon would otherwise stand there alone.
void ProfilePopup::SetGuildName(const std::string& name) {
    _guildName->SetText(name);
    _guildRow->SetVisible(!name.empty());
}

void ProfilePopup::SetupStats(const PlayerStatsDTO& stats) {
    const std::vector<std::string> values = FormatStats(stats);
    // Stops at the shorter of the two lists, so a mismatch leaves tiles unchanged instead of
    // reading past the end.
    for (size_t i = 0; i < _stats.size() && i < values.size(); ++i) _stats[i]->SetValue(values[i]);
}

// An answer whose signature failed is no word of the backend's.
void ProfilePopup::OnGetRemoteStatsComplete(const GetPlayerStatsResponseDTO& answer) {
    // The answer can arrive after the player has closed the card, when there is nothing left to
    // fill.
    if (IsClosed() || answer.serverReturnCode == ReturnCodes::InvalidHash) return;
    // An answer without statistics leaves the tiles as they were.
    if (answer.playerStats) SetupStats(*answer.playerStats);
}

void ProfilePopup::OnGuildDataFetched(ReturnCodes code, const GuildInfoDTO* guild) {
    // Cleared whatever the result, because after a failed request ArrangePopup would otherwise
    // keep returning early.
    _isGuildRequestRunning = false;
    // A failure or a missing record counts as having no team and hides the row.
    SetGuildName(code == ReturnCodes::OK && guild ? guild->guild.guildName : "");
}

void ProfilePopup::OnPlayerIdCopyButtonClicked() {
    // Takes the ID from the label, so the same handler copies the player's own ID or that of the
    // player on show.
    Device::SetClipboard(_playerId->Text());
    _copyButton->SetSwatch(CopiedCopyColour());
}

void ProfilePopup::OnProfileStickerEditButtonClicked() {
    // The callback captures nothing of this card. It gives the sticker screen a close action that
    // opens a new profile, so the player returns here with the new choice showing.
    ClosePopup(false, [] {
        PopupArgs args;
        args.OnPopupClose = [] { Popups().ShowProfilePopup(); };
        Popups().ShowStickerPopup(std::move(args));
    });
}

void ProfilePopup::OnPlayerNameEditButtonClicked() {
    ClosePopup(false, [] {
        NicknamePopupArgs args;
        args.OnPopupClose = [] { Popups().ShowProfilePopup(); };
        Popups().ShowNicknamePopup(std::move(args));
    });
}

void ProfilePopup::OnBadgeEditButtonClicked() {
    // Unlike the sticker and nickname screens, this one gets no close action that leads back to
    // the profile.
    ClosePopup(false, [] { Popups().ShowProPassAssetsPopup(); });
}

void ProfilePopup::OnCloseButtonClicked() {
    ClosePopup();
}

// ---- Announcement and button

void ProfileAnnouncementPopup::BuildLayout() {
    Add(Dialog("Your Profile",
               {Prize(Icon::Avatar, 300),
                Label("Show who you are! Wear a sticker, pick your name and see how you play.", Theme::Body),
                Button("See My Profile").Named("continue").OnTap(this, &ProfileAnnouncementPopup::OnButtonClicked)})
            .Gap(24)
            .Ribbon(Theme::Blue));
}

void ProfileAnnouncementPopup::OnButtonClicked() {
    // Recorded before closing, so the visit already counts as seen when the profile opens.
    Player().SetPlayerSeenProfile();
    ClosePopup(true, [] { Popups().ShowProfilePopup(); });
}

void ProfileButtonUI::BuildLayout() {
    Add(Tappable(Picture(Icon::Avatar).Size(128)).Named("profile-card").OnTap(this, [this] { _onTap(); }));
    Add(Badge("!").Hidden().Bind(_redDot));
}

void ProfileButtonUI::OnCreate() {
    ProfileController& profile = *Controllers().ProfileController;
    profile.OnProfileUpdated.Add(this, &ProfileButtonUI::UpdateUI);
    profile.OnUnseenUpdates.Add(this, &ProfileButtonUI::UpdateUI);
    // The events report later changes; this direct call sets the dot for updates that were waiting
    // before the button existed.
    UpdateUI();
}

void ProfileButtonUI::UpdateUI() {
    _redDot->SetVisible(Player().HasUnseenProfileUpdates());
}

}  // namespace tandix
