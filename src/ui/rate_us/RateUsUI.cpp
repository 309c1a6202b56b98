#include "ui/rate_us/RateUsUI.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Input.h"
#include "platform/sdk/AppStore.h"
#include "platform/sdk/Sharing.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/ButtonSound.h"

namespace tandix {
namespace {

constexpr int StarCount = 5;
constexpr int FewestStarsForStore = 4;
constexpr float FadeSeconds = 0.2f;
constexpr Color SelectedColor = Color::Hex(0xE6AD1C);
constexpr Color UnselectedColor = Color::Hex(0xDBDBDB);

}  // namespace

void RateUsUI::BuildLayout() {
    UiList stars;
    for (int amount = 1; amount <= StarCount; ++amount) {
        const Ui star = Picture(Icon::StarWhite).Size(136).Bind(_fillStars);
        stars.push_back(Tappable(star).Named(fmt::format("star-{}", amount)).OnTap(this, [this, amount] {
            OnStarButtonClicked(amount);
        }));
    }
    const UiList content = {
        Prize(Icon::Heart, 260),
        Label("Are you enjoying Tandix?", Theme::Strong),
        Well({Row(stars).Gap(8)}),
        Row({
            Button("Later", Theme::Secondary).Width(360).Named("later").OnTap(this, &RateUsUI::OnLaterButtonClicked),
            Button("Rate").Width(360).Named("rate").Bind(_rateButton).OnTap(this, &RateUsUI::OnRateButtonClicked),
        }),
    };
    FillParent();
    Add(Dimmer());
    Add(Dialog("Rate Us", content));
    SetVisible(false);
}

void RateUsUI::ShowRateUsUI(Action /*onRateButtonClicked*/, Action /*onLaterButtonClicked*/, Action onClose) {
    SetStars(0);
    SetAlpha(0);
    SetVisible(true);
    _onClose = std::move(onClose);
    TweenAlpha(1, FadeSeconds).Unscaled();
}

void RateUsUI::HideRateUsUI() {
    SetVisible(false);
    std::exchange(_onClose, {})();
}

void RateUsUI::OnUpdate() {
    if (Input::TakeKey(Key::Back)) OnLaterButtonClicked();
}

void RateUsUI::OnStarButtonClicked(int starAmount) {
    PlayButtonClick();
    SetStars(starAmount);
}

void RateUsUI::SetStars(int starAmount) {
    _currentStarAmount = starAmount;
    _rateButton->SetInteractable(starAmount > 0);
    for (int i = 0; i < StarCount; ++i) _fillStars[i]->SetTint(i < starAmount ? SelectedColor : UnselectedColor);
}

void RateUsUI::OnRateButtonClicked() {
    PlayButtonClick();
    Controllers().UserController->SetIsGameRated(true);
    if (_currentStarAmount >= FewestStarsForStore) Service<AppStore>().OpenStorePage();
    HideRateUsUI();
}

void RateUsUI::OnLaterButtonClicked() {
    PlayButtonClick();
    HideRateUsUI();
}

void RateUsUI::SendMail() {
    const UserController& user = *Controllers().UserController;
    const std::string body = fmt::format(
        "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: {}\n\nOS: {}\n\n"
        "Game: Tandix\n\nId: {}\n\nUsername: {}\n\nLevel: {}\n\nVersion: {}\n\n________",
        Device::Info().model, Device::Info().operatingSystem, user.GetUserId(), user.GetNickname(), user.GetUserLevel(),
        Application::Version());
    Service<Sharing>().SendEmailWithAttachment(
        {Settings::GetString("supportMailbox"), "FEEDBACK/SUGGESTION", body, {}});
}

}  // namespace tandix
