/*
 * Shows the notice about a refused nickname or team name, and lays out the name tag with its flag.
 * The popup picks its text from InvalidType and uses the same value on leaving to choose between
 * the nickname and the team rename screen. The name tag stays transparent until its label has a
 * width, because its position is worked out from that width.
 */
#include "ranking/profile/NameInvalidPopup.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "guild/GuildPopupArgs.h"
#include "platform/device/Device.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "player/profile/CountryFlagController.h"
#include "ranking/profile/NameInvalidPopupArgs.h"
#include "ui/nickname/NicknamePopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void NameInvalidPopup::BuildLayout() {
    Add(Dialog("Name Not Allowed", {Picture(Icon::Warning).Size(200), Label(Theme::Body).Bind(_description),
                                    Button("Terms of Service", Theme::Secondary)
                                        .Compact()
                                        .Named("terms")
                                        .OnTap(this, &NameInvalidPopup::OnTermsButtonClicked),
                                    Button("Rename")
                                        .WithIcon(Icon::Pencil)
                                        .Named("rename")
                                        .OnTap(this, &NameInvalidPopup::OnRenameButtonClicked)})
            .Gap(22)
            .Ribbon(Theme::Red));
}

// The wording depends on the popup's arguments, so it is set here and not in BuildLayout, which
// leaves the label empty.
void NameInvalidPopup::ArrangePopup() {
    const bool isTeam = Args<NameInvalidPopupArgs>().InvalidType == NameInvalidTypes::Team;
    _description->SetText(isTeam ? "Your team name currently violates our Terms of Service. Please select a new name."
                                 : "Your nickname currently violates our Terms of Service. Please select a new name.");
}

// Whatever the next screen needs is copied before closing. The callback is Unowned and captures
// values instead of this, so it does not depend on the popup that is going away.
void NameInvalidPopup::OnRenameButtonClicked() {
    const NameInvalidPopupArgs& args = Args<NameInvalidPopupArgs>();
    const bool isTeam = args.InvalidType == NameInvalidTypes::Team;
    // A team refusal that came without a guild record opens the rename screen with a default one
    // instead of reading an empty optional.
    const GuildInfoDTO guild = args.GuildInfo.value_or(GuildInfoDTO{});
    ClosePopup(false, {Unowned, [isTeam, guild] {
                           if (!isTeam) return Popups().ShowNicknamePopup({.ForceRename = true});
                           GuildInfoBasicPopupArgs rename;
                           rename.GuildInfo = guild;
                           Popups().ShowGuildRenamePopup(std::move(rename));
                       }});
}

// Leaves the popup open, so the player still has to go on to the rename.
void NameInvalidPopup::OnTermsButtonClicked() {
    Device::OpenUrl(Settings::GetString("termsOfServicePage"));
}

// ---- Name tag

void NicknameDisplayer::BuildLayout() {
    Add(Row({Picture().Size(60).Bind(_flag), Label(Theme::Strong).Plain().SingleLine().Bind(_name)})
            .Gap(8)
            .Bind(_parent));
    // Hides the tag until CalcualteDeltaWhenReady has placed it; otherwise it would be seen
    // jumping sideways.
    SetAlpha(0);
}

void NicknameDisplayer::InitUser(const std::string& nickname, const std::string& countryCode) {
    _name->SetText(nickname);
    _flag->SetImage(Controllers().CountryFlagController->GetCountryFlag(countryCode));
    Run(CalcualteDeltaWhenReady());
}

Task NicknameDisplayer::CalcualteDeltaWhenReady() {
    // The label has no usable width right after its text is set. A label that stays at 1 or below
    // keeps the tag transparent.
    co_await Until([this] { return _name->GetSize().x > 1; });
    const float width = _name->GetSize().x;
    Log::Info("Nickname width {}", width);
    // Half the difference to CentreWidth: a label 43.03 wide moves the row by 10, one 163.03 wide
    // by -50.
    _parent->SetOffset(Vec2((CentreWidth - width) / 2, 0));
    SetAlpha(1);
}

}  // namespace tandix
