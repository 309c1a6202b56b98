/*
 * Draws the form for a new team and hands its values to the menu page. The text fields hold the
 * name and description themselves, while badge, openness and required level live in members that
 * are shown through separate widgets, so a change has to reach both. ShowPage resets all of it
 * before the page is seen. A tap on the create button goes through the name check and then the
 * gold check before Menu().CreateGuild gets the values.
 */
#include "guild/pages/GuildCreatePage.h"

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "economy/store/StorePopupArgs.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "guild/GuildTexts.h"
#include "guild/badges/GuildBadgeController.h"
#include "guild/pages/GuildMenuPage.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// The name is a prefix: "level" gives the arrows the names "levelleft" and "levelright". The label
// between them is bound to the caller's handle, through which its text is changed later.
Ui Stepper(const char* name, Handle<LabelWidget>& value, Action onLeft, Action onRight) {
    return Row({IconButton(Icon::ArrowLeft, Theme::Secondary).Named(std::string(name) + "left").OnTap(onLeft),
                Pill({Label(Theme::Heading).Bind(value)}).Width(260),
                IconButton(Icon::ArrowRight, Theme::Secondary).Named(std::string(name) + "right").OnTap(onRight)})
        .Gap(12);
}

Ui FormLine(const char* title, const Ui& control) {
    return Row({Label(title, Theme::Strong).AlignLeft().Grow(), control}).Gap(16).FillWidth();
}

}  // namespace

void GuildCreatePage::BuildLayout() {
    const UiList badge = {
        Stack({Rays(330), Picture().Size(230).Bind(_badgeImage)}),
        Button("Badge", Theme::Secondary)
            .Compact()
            .WithIcon(Icon::Pencil)
            .Named("badge")
            .OnTap(this, &GuildCreatePage::OnSelectGuildBadgeButtonClicked),
    };
    // The team type has two states, so both its arrows call the same toggle; the level arrows pass
    // -1 and 1.
    const UiList form = {
        Row({Column(badge).Gap(6),
             Column({TextField("Team name")
                         .MaxLength(20)
                         .Named("teamname")
                         .OnChanged(this, &GuildCreatePage::OnCreateGuildNameInputFieldValueChanged)
                         .FillWidth()
                         .Bind(_nameField),
                     TextField("Description")
                         .MaxLength(60)
                         .Named("teamdescription")
                         .OnChanged(this, &GuildCreatePage::OnCreateGuildDescriptionInputFieldValueChanged)
                         .FillWidth()
                         .Bind(_descriptionField)})
                 .Gap(16)
                 .Grow()})
            .Gap(20)
            .FillWidth(),
        FormLine("Team type",
                 Stepper("status", _statusText, {this, &GuildCreatePage::OnCreateGuildStatusArrowButtonClicked},
                         {this, &GuildCreatePage::OnCreateGuildStatusArrowButtonClicked})),
        FormLine("Required level", Stepper("level", _minLevelText,
                                           {this, [this] { OnCreateGuildMinLevelRequirementArrowButtonClicked(-1); }},
                                           {this, [this] { OnCreateGuildMinLevelRequirementArrowButtonClicked(1); }})),
        Label(Theme::Body).Colored(Theme::Bad).Hidden().Bind(_invalidText),
        Button(Theme::Pay, {Label("Create", Theme::Heading), Picture(Icon::Coin).Size(70).Bind(_coinImage),
                            Label(std::to_string(GuildController::CreatePrice), Theme::Heading)})
            .Named("create")
            .OnTap(this, &GuildCreatePage::OnCreateGuildButtonClicked)
            .Bind(_createButton),
    };
    Add(Scroll({Card(form).Gap(26).FillWidth()}).Fill());
}

void GuildCreatePage::ShowPage() {
    _guildCreateStatus = true;
    _guildCreateMinLevelRequirement = 0;
    _minLevelText->SetText(0);
    _guildCreateBadgeId = Controllers().GuildBadgeController->GetRandomBadgeId();
    ShowBadge();
    _nameField->SetText("");
    _descriptionField->SetText("");
    _statusText->SetText("Open");
    ToggleInvalidText(false);
    // Reads the name field, so it comes after the field is emptied; otherwise the button would
    // show the look of the previous name.
    ArrangeAppropriateUI();
    SetVisible(true);
}

void GuildCreatePage::HidePage() {
    HideKeyboard();
    ToggleInvalidText(false);
    SetVisible(false);
}

// The message stays until the page is shown or hidden again, or a creation passes its checks.
void GuildCreatePage::ShowInvalidText(const std::string& message) {
    _invalidText->SetText(message);
    ToggleInvalidText(true);
}

void GuildCreatePage::ToggleInvalidText(bool shown) {
    _invalidText->SetVisible(shown);
}

bool GuildCreatePage::IsKeyBoardActive() const {
    return _nameField->IsFocused() || _descriptionField->IsFocused();
}

void GuildCreatePage::HideKeyboard() {
    if (_nameField->IsFocused()) _nameField->Unfocus();
    if (_descriptionField->IsFocused()) _descriptionField->Unfocus();
}

void GuildCreatePage::ShowBadge() {
    _badgeImage->SetImage(Controllers().GuildBadgeController->GetAppropriateBadge(_guildCreateBadgeId));
}

// The gold balance does not change the look: a player short of gold is sent to the store.
void GuildCreatePage::ArrangeAppropriateUI() {
    const bool isNameLongEnough = _nameField->Text().size() >= GuildTexts::MinNameLength;
    // Grey is a look only: the button still takes the tap, and the handler then toasts what is
    // wrong with the name.
    _createButton->SetSwatch(isNameLongEnough ? Theme::Pay : Theme::Grey);
    _coinImage->SetGrey(!isNameLongEnough);
}

void GuildCreatePage::OnCreateGuildNameInputFieldValueChanged(const std::string& text) {
    if (!text.empty() && !GuildTexts::IsAllowed(text)) {
        GuildTexts::Toast(GuildTexts::NotSupported);
        _nameField->SetText(GuildTexts::Filtered(text));
    }
    // Reads the field, not `text`, so the button follows the name as filtered.
    ArrangeAppropriateUI();
}

void GuildCreatePage::OnCreateGuildDescriptionInputFieldValueChanged(const std::string& text) {
    // Filtered without a toast, and the button is left alone, since its look depends on the name
    // only.
    if (!text.empty() && !GuildTexts::IsAllowed(text)) _descriptionField->SetText(GuildTexts::Filtered(text));
}

void GuildCreatePage::OnSelectGuildBadgeButtonClicked() {
    PlayClickButtonAudio();
    GuildBadgeSelectPopupArgs args;
    // The popup is told the present badge; id and picture change together when it calls back, and
    // stay as they are until then.
    args.CurrentBadgeId = _guildCreateBadgeId;
    args.OnSelectBadge = {this, [this](int badgeId) {
                              _guildCreateBadgeId = badgeId;
                              ShowBadge();
                          }};
    Popups().ShowGuildBadgeSelectPopup(std::move(args));
}

void GuildCreatePage::OnCreateGuildStatusArrowButtonClicked() {
    PlayClickButtonAudio();
    _guildCreateStatus = !_guildCreateStatus;
    _statusText->SetText(_guildCreateStatus ? "Open" : "Closed");
}

void GuildCreatePage::OnCreateGuildMinLevelRequirementArrowButtonClicked(int changeValue) {
    PlayClickButtonAudio();
    // StepMinLevel moves the level itself and tells whether the label has to be rewritten.
    if (GuildTexts::StepMinLevel(_guildCreateMinLevelRequirement, changeValue))
        _minLevelText->SetText(_guildCreateMinLevelRequirement);
}

void GuildCreatePage::OnCreateGuildButtonClicked() {
    PlayClickButtonAudio();
    const std::string name = _nameField->Text();
    // NameFault gives null for a good name, otherwise the text to toast. This comes before the
    // gold check, so nobody is sent to the store over a name that would not pass.
    if (const char* fault = GuildTexts::NameFault(name)) return GuildTexts::Toast(fault);
    // A balance equal to the price is enough: at a price of 200, 200 gold passes and 199 opens the
    // store. Nothing is charged here.
    if (Player().GetGold() < GuildController::CreatePrice) {
        StorePopupArgs store;
        store.ShowStoreLocation = ShowStoreLocations::GuildCreate;
        return Popups().ShowStorePopup(std::move(store));
    }
    ToggleInvalidText(false);
    HideKeyboard();
    // The open flag goes as a number, 1 for open and 0 for closed.
    Menu().CreateGuild(name, _descriptionField->Text(), _guildCreateMinLevelRequirement, _guildCreateBadgeId,
                       _guildCreateStatus ? 1 : 0);
}

}  // namespace tandix
