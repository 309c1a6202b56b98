/*
 * Shows the player's own team and lets it be edited, renamed and given a badge. Each popup reads
 * its input from its typed Args, builds its widget tree in ArrangePopup and binds the widgets it
 * needs later to handles. The basic popup leads on to the edit or leave popup by closing itself
 * and opening the next from the close callback. Edits are held in the popup until a save is
 * answered with OK; only then does the caller's record change. Request callbacks check IsClosed
 * first, because the player can close a popup while its request is under way.
 */
#include "guild/popups/GuildEditPopups.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "guild/GuildTexts.h"
#include "guild/badges/GuildBadgeController.h"
#include "guild/badges/GuildBadgeItem.h"
#include "guild/views/GuildInfoItem.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// One tile with an icon, a title and a value. Four of them at width 178 with gaps of 8 take 4 *
// 178 + 3 * 8 = 736 units.
Ui Fact(const char* icon, const char* title, const std::string& value) {
    return Card({Picture(icon).Size(70), Label(title, Theme::Caption).FontSize(32),
                 Label(value, Theme::Strong).SingleLine()})
        .Gap(2)
        .Width(178);
}

// The value label is bound to the caller's own handle, so the caller sets its text once the row
// has been added. The name is only a prefix: "status" gives the buttons "statusleft" and
// "statusright". The row knows nothing of the value or its limits; both arrows just run the
// caller's actions.
Ui Stepper(const char* name, Handle<LabelWidget>& value, Action onLeft, Action onRight) {
    return Row({IconButton(Icon::ArrowLeft, Theme::Secondary).Named(std::string(name) + "left").OnTap(onLeft),
                Pill({Label(Theme::Heading).Bind(value)}).Width(240),
                IconButton(Icon::ArrowRight, Theme::Secondary).Named(std::string(name) + "right").OnTap(onRight)})
        .Gap(10);
}

}  // namespace

// Basic info

void GuildBasicInfoPopup::ArrangePopup() {
    const auto& args = Args<GuildInfoBasicPopupArgs>();
    const GuildDTO& guild = args.GuildInfo.guild;
    const std::string me = Player().GetUserId();
    // The leader and the co-leader may edit. The test for an empty coLeaderMemberId keeps a
    // missing user id from matching a team that has no co-leader. Everyone else gets an empty Ui
    // in place of the button.
    const bool canEdit =
        me == guild.leaderMemberId || (!guild.coLeaderMemberId.empty() && me == guild.coLeaderMemberId);
    // A local handle is enough, since the header is filled once, at the end of this method.
    Handle<GuildInfoItem> header;
    const UiList content = {
        View<GuildInfoItem>().FillWidth().Bind(header),
        Row({Fact(Icon::Star, "Score", std::to_string(guild.totalGuildScore)),
             Fact(Icon::Heart, "Weekly help", std::to_string(guild.totalWeeklyHelp)),
             Fact(Icon::Lock, "Min. level", std::to_string(guild.minLevelRequirement)),
             Fact(Icon::Shield, "Type", guild.status == 1 ? "Open" : "Closed")})
            .Gap(8),
        Row({canEdit ? Button("Edit", Theme::Secondary)
                           .WithIcon(Icon::Pencil)
                           .Named("editteam")
                           .Width(300)
                           .OnTap(this, &GuildBasicInfoPopup::OnUpdateGuildButtonClicked)
                     : Ui(),
             Button("Leave", Theme::Danger)
                 .WithIcon(Icon::Exit)
                 .Named("leave")
                 .Width(300)
                 .OnTap(this, &GuildBasicInfoPopup::OnLeaveGuildButtonClicked)})
            .Gap(24),
    };
    Add(Dialog("My Team", content).Gap(24).OnClose(this, &GuildBasicInfoPopup::OnCloseButtonClicked));
    // The header is filled only after Add, when the tree that holds it has been handed over. The
    // member count is the length of the member list, not a stored number.
    header->Init(args.GuildInfo.guildId, guild.guildName, guild.guildDescription, guild.countryCode, guild.badgeId,
                 static_cast<int>(guild.members.size()));
}

// The team record and the caller's callback are copied into the new arguments, and the lambda owns
// that copy. The edit popup therefore does not depend on this popup's Args, which may no longer be
// there when the close callback runs.
void GuildBasicInfoPopup::OnUpdateGuildButtonClicked() {
    PlayClickButtonAudio();
    const auto& args = Args<GuildInfoBasicPopupArgs>();
    GuildUpdatePopupArgs update;
    update.GuildInfo = args.GuildInfo;
    update.OnUpdateGuild = args.OnUpdateGuild;
    ClosePopup(false, {this, [update] { Popups().ShowGuildUpdatePopup(update); }});
}

// Works like the way to the edit popup, but hands on two callbacks, one for each outcome of the
// warning: leaving the team or staying in it.
void GuildBasicInfoPopup::OnLeaveGuildButtonClicked() {
    PlayClickButtonAudio();
    const auto& args = Args<GuildInfoBasicPopupArgs>();
    GuildLeaveTeamAlertPopupArgs leave;
    leave.GuildInfo = args.GuildInfo;
    leave.OnNotLeaveGuild = args.OnNotLeaveGuild;
    leave.OnLeaveGuild = args.OnLeaveGuild;
    ClosePopup(false, {this, [leave] { Popups().ShowGuildLeaveTeamWarningPopup(leave); }});
}

// Update

void GuildUpdatePopup::ArrangePopup() {
    const GuildInfoDTO& info = Args<GuildUpdatePopupArgs>().GuildInfo;
    // The status is edited as a flag: 1 is open and any other value counts as closed. Saving turns
    // it back into 1 or 0.
    _guildUpdateStatus = info.guild.status == 1;
    _guildUpdateMinLevelRequirement = info.guild.minLevelRequirement;
    const UiList content = {
        Row({Picture(Controllers().GuildBadgeController->GetAppropriateBadge(info.guild.badgeId)).Size(170),
             Label(info.guild.guildName, Theme::Strong).Plain().Lines(2).AlignLeft().Grow()})
            .Gap(20)
            .FillWidth(),
        TextField("Description")
            .MaxLength(60)
            .Named("teamdescription")
            .OnChanged(this, &GuildUpdatePopup::OnUpdateGuildDescriptionInputFieldValueChanged)
            .FillWidth()
            .Bind(_updateGuildDescriptionInputField),
        Row({Label("Team type", Theme::Strong).AlignLeft().Grow(),
             Stepper("status", _updateGuildStatusText, {this, &GuildUpdatePopup::OnUpdateGuildStatusArrowButtonClicked},
                     {this, &GuildUpdatePopup::OnUpdateGuildStatusArrowButtonClicked})})
            .FillWidth()
            .Bind(_updateGuildStatusRow),
        Row({Label("Required level", Theme::Strong).AlignLeft().Grow(),
             Stepper("level", _updateGuildMinLevelRequirementText,
                     {this, [this] { OnUpdateGuildMinLevelRequirementArrowButtonClicked(-1); }},
                     {this, [this] { OnUpdateGuildMinLevelRequirementArrowButtonClicked(1); }})})
            .FillWidth()
            .Bind(_updateGuildMinLevelRequirementRow),
        Button("Save")
            .Named("save")
            .OnTap(this, &GuildUpdatePopup::OnUpdateGuildButtonClicked)
            .Bind(_updateGuildButton),
    };
    Add(Dialog("Edit Team", content).Gap(24).OnClose(this, &GuildUpdatePopup::OnCloseButtonClicked));
    // The starting values go in after Add, because the handles are bound through the tree above.
    // Level and status come from the two draft fields, so the labels agree with what a save would
    // send.
    _updateGuildDescriptionInputField->SetText(info.guild.guildDescription);
    _updateGuildMinLevelRequirementText->SetText(_guildUpdateMinLevelRequirement);
    _updateGuildStatusText->SetText(_guildUpdateStatus ? "Open" : "Closed");
}

// Serves both arrows of the status row: with two values, a step either way is the same flip.
void GuildUpdatePopup::OnUpdateGuildStatusArrowButtonClicked() {
    PlayClickButtonAudio();
    _guildUpdateStatus = !_guildUpdateStatus;
    _updateGuildStatusText->SetText(_guildUpdateStatus ? "Open" : "Closed");
}

// The arrows pass -1 or 1. GuildTexts decides whether the step is possible, and the label is
// written again only when it answers true.
void GuildUpdatePopup::OnUpdateGuildMinLevelRequirementArrowButtonClicked(int changeValue) {
    PlayClickButtonAudio();
    if (GuildTexts::StepMinLevel(_guildUpdateMinLevelRequirement, changeValue))
        _updateGuildMinLevelRequirementText->SetText(_guildUpdateMinLevelRequirement);
}

// Runs at each change of the text. Empty text passes, so the field can be cleared; text with
// characters that are not allowed brings a toast and is replaced by its filtered form.
void GuildUpdatePopup::OnUpdateGuildDescriptionInputFieldValueChanged(const std::string& text) {
    if (text.empty() || GuildTexts::IsAllowed(text)) return;
    GuildTexts::Toast(GuildTexts::NotSupported);
    _updateGuildDescriptionInputField->SetText(GuildTexts::Filtered(text));
}

// While it saves the edits hold still; the popup can still be closed.
void GuildUpdatePopup::SetBusy(bool busy) {
    _updateGuildButton->SetLoading(busy);
    _updateGuildDescriptionInputField->SetInteractable(!busy);
    _updateGuildMinLevelRequirementRow->SetInteractable(!busy);
    _updateGuildStatusRow->SetInteractable(!busy);
}

// Sends all the settings at once, with the team's present name, since this popup does not change
// it. The popup stays open until the answer is in.
void GuildUpdatePopup::OnUpdateGuildButtonClicked() {
    PlayClickButtonAudio();
    SetBusy(true);
    const GuildInfoDTO& info = Args<GuildUpdatePopupArgs>().GuildInfo;
    // The values are taken once and copied into the callback, so what is stored after an OK is
    // exactly what was sent.
    const std::string description = _updateGuildDescriptionInputField->Text();
    const int minLevel = _guildUpdateMinLevelRequirement, status = _guildUpdateStatus ? 1 : 0;
    Controllers().GuildController->UpdateGuild(info.guildId, info.guild.guildName, description, minLevel, status,
                                               {this, [this, description, minLevel, status](ReturnCodes code) {
                                                    // A popup closed during the request has no widgets
                                                    // left to update, so the answer ends here and
                                                    // OnUpdateGuild is not called.
                                                    if (IsClosed()) return;
                                                    // The edits are released before the code is looked
                                                    // at, so that a failed save leaves a popup that can
                                                    // be used again.
                                                    SetBusy(false);
                                                    if (code != ReturnCodes::OK)
                                                        return;  // the edits stay, to try again
                                                    // The three saved values are written into the
                                                    // popup's own arguments first, so OnUpdateGuild
                                                    // receives a full record: the new settings along
                                                    // with the name, badge and members as they were.
                                                    auto& args = Args<GuildUpdatePopupArgs>();
                                                    args.GuildInfo.guild.guildDescription = description;
                                                    args.GuildInfo.guild.minLevelRequirement = minLevel;
                                                    args.GuildInfo.guild.status = status;
                                                    args.OnUpdateGuild(args.GuildInfo);
                                                    ClosePopup();
                                                }});
}

// Rename

void GuildRenamePopup::ArrangePopup() {
    // The name field starts empty: the refused name is not filled in. The line about an invalid
    // name is built hidden and appears only after a save has failed.
    const GuildInfoDTO& info = Args<GuildInfoBasicPopupArgs>().GuildInfo;
    const UiList content = {
        Picture(Controllers().GuildBadgeController->GetAppropriateBadge(info.guild.badgeId)).Size(200).Bob(),
        Label("Your team's name is not allowed.\nPlease choose a new one!"),
        TextField("Team name")
            .MaxLength(20)
            .Named("teamname")
            .OnChanged(this, &GuildRenamePopup::OnGuildNameInputFieldValueChanged)
            .FillWidth()
            .Bind(_teamNameInputField),
        Label(GuildTexts::InvalidName, Theme::Body).Colored(Theme::Bad).Hidden().Bind(_invalidNameText),
        Button("Done").Named("done").OnTap(this, &GuildRenamePopup::OnDoneClicked).Bind(_doneButton),
    };
    Add(Dialog("Rename Team", content).Gap(22).OnClose(this, &GuildRenamePopup::OnCloseButtonClicked));
}

// Characters that are not allowed are dropped without a toast here; the reason for refusing a name
// is told when Done is tapped.
void GuildRenamePopup::OnGuildNameInputFieldValueChanged(const std::string& text) {
    if (!text.empty() && !GuildTexts::IsAllowed(text)) _teamNameInputField->SetText(GuildTexts::Filtered(text));
}

// NameFault answers null for a good name and otherwise the text to show, so the one pointer is
// both the verdict and the message.
bool GuildRenamePopup::IsCreateGuildRequirementsAppropriate(const std::string& guildName) {
    const char* fault = GuildTexts::NameFault(guildName);
    if (fault) GuildTexts::Toast(fault);
    return !fault;
}

// The name is checked before anything is locked, so a refusal here leaves the popup as it was and
// sends no request.
void GuildRenamePopup::OnDoneClicked() {
    const std::string name = _teamNameInputField->Text();
    if (!IsCreateGuildRequirementsAppropriate(name)) return;
    // Takes away the message of an earlier failed try, so it does not stand beside the new
    // request.
    _invalidNameText->SetVisible(false);
    _doneButton->SetLoading(true);
    // Input is locked for the popup as a whole while the request runs; the callback has to unlock
    // it on success and on failure alike.
    SetInteractable(false);
    // Only the name changes: an empty description and -1 for the level and the status.
    Controllers().GuildController->UpdateGuild(Args<GuildInfoBasicPopupArgs>().GuildInfo.guildId, name, "", -1, -1,
                                               {this, [this](ReturnCodes code) {
                                                    if (IsClosed()) return;
                                                    _doneButton->SetLoading(false);
                                                    SetInteractable(true);
                                                    // Whatever the code, a failure shows the same line
                                                    // and keeps the popup open with the typed name still
                                                    // in the field.
                                                    if (code != ReturnCodes::OK)
                                                        return _invalidNameText->SetVisible(true);
                                                    // The flag is cleared only after the name has been
                                                    // accepted; a failed try leaves it as it is.
                                                    Prefs::SetInt("invalid_guildname_checked", 0);
                                                    Close();
                                                }});
    PlayClickButtonAudio();
}

// Badges

void GuildBadgeSelectPopup::ArrangePopup() {
    const auto& args = Args<GuildBadgeSelectPopupArgs>();
    // Both callbacks are kept in fields for OnBadgeSelected, which runs later, when a badge is
    // picked.
    _onSelectBadge = args.OnSelectBadge;
    _onClose = args.OnPopupClose;
    _currentBadgeId = args.CurrentBadgeId;
    const ZundVerticalScrollRectPoolController::Options grid{
        .addItem = [](Widget& list) { return list.Add(View<GuildBadgeItem>()); },
        .itemSize = {150, 150},
        .itemSpacing = {18, 18},
        .itemsPerRow = 4,
        .topPadding = 9,
        .bottomPadding = 9,
    };
    // The width fits the four columns exactly: 4 * 150 + 3 * 18 = 654 units. It has to change
    // together with itemSize, itemSpacing and itemsPerRow in the options above.
    Add(Dialog("Choose a Badge", {View<ZundVerticalScrollRectPoolController>(grid)
                                      .Size(4 * 150 + 3 * 18, 1150)
                                      .Bind(_selectBadgeScrollRect)})
            .OnClose(this, &GuildBadgeSelectPopup::OnCloseButtonClicked));
}

void GuildBadgeSelectPopup::OnStart() {
    Popup::OnStart();
    // The grid knows its size once the popup has been laid out.
    AfterFrames(1,
                [this] { _selectBadgeScrollRect->Setup(0, Controllers().GuildBadgeController->GetTotalBadgeCount()); });
}

// The choice is reported before the popup closes, so the caller already has the new badge when
// _onClose, handed to ClosePopup, is run.
void GuildBadgeSelectPopup::OnBadgeSelected(int badgeId) {
    PlayClickButtonAudio();
    _onSelectBadge(badgeId);
    ClosePopup(true, _onClose);
}

}  // namespace tandix
