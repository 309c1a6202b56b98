/*
 * Asks for one to five stars in a layer that is built hidden and shown on request. Showing it
 * clears the stars, fades it in and stores the close callback. A tapped star repaints the row and
 * enables Rate. Rate, Later and the back key all end in hiding the layer, which runs the stored
 * callback. The feedback mail is a static helper that does not touch the view.
 */
#include "ui/rate_us/RateUsUI.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Text.h"
#include "platform/sdk/AppStore.h"
#include "platform/sdk/Sharing.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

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
    // Counts from 1, because the number is the rating that a tap passes on. The star for rating n
    // is then read at index n - 1 of the bound list.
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
    // Drops the choice of an earlier showing, which also disables Rate until a star is tapped.
    SetStars(0);
    SetAlpha(0);
    SetVisible(true);
    _onClose = std::move(onClose);
    TweenAlpha(1, FadeSeconds).Unscaled();
}

void RateUsUI::HideRateUsUI() {
    SetVisible(false);
    // Empties the member before the call, so that a callback which shows this view again can store
    // a new one without losing it.
    std::exchange(_onClose, {})();
}

void RateUsUI::OnUpdate() {
    // The back key counts as Later, click sound included.
    if (Input::TakeKey(Key::Back)) OnLaterButtonClicked();
}

void RateUsUI::OnStarButtonClicked(int starAmount) {
    SetStars(starAmount);
}

void RateUsUI::SetStars(int starAmount) {
    _currentStarAmount = starAmount;
    _rateButton->SetInteractable(starAmount > 0);
    // Stars with an index below the amount are lit: for 3, indices 0 to 2 are selected and 3 and 4
    // are not.
    for (int i = 0; i < StarCount; ++i) _fillStars[i]->SetTint(i < starAmount ? SelectedColor : UnselectedColor);
}

void RateUsUI::OnRateButtonClicked() {
    PlayButtonClick();
    Controllers().UserController->SetIsGameRated(true);
    // Four or five stars open the store. With one to three the game is still marked as rated, and
    // the number goes no further.
    if (_currentStarAmount >= FewestStarsForStore) Service<AppStore>().OpenStorePage();
    HideRateUsUI();
}

void RateUsUI::OnLaterButtonClicked() {
    PlayButtonClick();
    HideRateUsUI();
}

void RateUsUI::SendMail() {
    const UserController& user = *Controllers().UserController;
    // The line break is argument 0 and is reused by its index, so the player's data starts at 1.
    const std::string body = fmt::format(
        "Please Enter your message here{0}{0}{0}{0}________{0}{0}Please Do Not Modify This{0}{0}Model: {1}{0}{0}OS: "
        "{2}{0}{0}Game: {3}{0}{0}Id: {4}{0}{0}Username: {5}{0}{0}Level: {6}{0}{0}Version: {7}{0}{0}________",
        "\n", Device::Info().model, Device::Info().operatingSystem, "Tandix", user.GetUserId(), user.GetNickname(),
        user.GetUserLevel(), Application::Version());
    // Form escaping writes a space as "+", which a mail app would keep as it is.
    const auto escape = [](std::string_view text) { return text::ReplaceAll(Url::FormEscape(text), "+", "%20"); };
    // Subject and body are escaped one by one, since the "&" between them must stay bare while one
    // inside a nickname must not split the query.
    Service<Sharing>().OpenMailLink(fmt::format("mailto:{}?subject={}&body={}", Settings::GetString("supportMailbox"),
                                                escape("FEEDBACK/SUGGESTION"), escape(body)));
}

}  // namespace tandix
