/*
 * Shows a short message on a canvas of its own by reusing a single hidden panel. Each call resets
 * the panel's look and place, then one sequence pops it in, lifts it and fades it out before it is
 * hidden again.
 */
#include "ui/widgets/InformationTextController.h"

#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float PopSeconds = 0.1f;
constexpr float RiseSeconds = 2.6f;
constexpr float FadeSeconds = 0.2f;

constexpr PanelStyle ToastPanel{.fill = {Color::Hex(0x35208A, 0.96f), Color::Hex(0x1E0F5C, 0.96f)},
                                .radius = 56,
                                .outlineColor = Color::Hex(0xC9A8FF),
                                .outline = 4,
                                .shadow = 20,
                                .padding = {52, 26}};

}  // namespace

void InformationTextController::OnCreate() {
    const Ui text = Label(Theme::Heading).FontSize(52).Lines(4).Bind(_informationText);
    Canvas::Create(GetNode(), CanvasLayer::Toast)
        ->Add(Panel(ToastPanel, {text}).MaxWidth(980).NoInput().Hidden().Bind(_toast));
}

void InformationTextController::ShowInfoText(std::string_view infoText, float startPosY, float moveOffsetY,
                                             bool isTimeIndependent) {
    // The old sequence must end here, or it would go on moving and fading the panel that the new
    // message uses.
    HideInfoText();
    _informationText->SetText(infoText);
    // The last run leaves the panel transparent and raised, so alpha, offset and scale all start
    // afresh.
    _toast->SetAlpha(1);
    _toast->SetOffset({0, startPosY});
    _toast->SetScale(0);
    _toast->SetVisible(true);

    // The steps follow one another: with the defaults the panel grows at -80, rises to -50 and
    // only then fades.
    _informationTextSequence = NewSequence()
                                   .Append(_toast->TweenScale(1, PopSeconds))
                                   .Append(_toast->GetNode().TweenLocalMoveY(startPosY + moveOffsetY, RiseSeconds))
                                   .Append(_toast->TweenAlpha(0, FadeSeconds));
    _informationTextSequence.Unscaled(isTimeIndependent).OnComplete(this, [this] { _toast->SetVisible(false); });
}

void InformationTextController::HideInfoText() {
    _informationTextSequence.Kill();
    _toast->SetVisible(false);
}

}  // namespace tandix
