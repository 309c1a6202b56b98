/*
 * Lays out the how-to card and plays its entrance. A timing table gives each element its moment
 * and resting scale, and the layout binds its widgets to the same indexes. Showing the panel
 * resets the elements, fades the panel in and only then starts the sequence; hiding fades it out
 * and switches it off at the end of the fade.
 */
#include "events/battle_pass/BattlePassInfoPanel.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

struct Step {
    float time;
    float scale;
};

// When each element appears, and how large it grows, in the order of the layout below.
// The header and the closing line rest at a smaller scale, and their holders make up for it.
constexpr float SmallRest = 0.35f;
// An entry's position is the index that the layout binds, so a new element needs its entry at the
// same place in both. The last element starts at 1.9 s and grows for 0.4 s, which ends the
// entrance 2.3 s after the fade.
constexpr Step Steps[] = {{0, SmallRest}, {0.4f, 1},  {0.45f, 1}, {0.6f, 1},  {0.8f, 1}, {0.85f, 1},
                          {1.05f, 1},     {1.25f, 1}, {1.3f, 1},  {1.65f, 1}, {1.7f, 1}, {1.9f, SmallRest}};
constexpr float Tiny = 0.001f;

}  // namespace

void BattlePassInfoPanel::BuildLayout() {
    // Sized before the layout is written, because the binds below take their slots by index and a
    // later resize could move them.
    _elements.resize(std::size(Steps));
    const auto group = [this](int index, Image picture) {
        return Stack({Panel(Theme::Purple.Plate(999, 8)).Size(170, 170), Picture(std::move(picture)).Size(120)})
            .Bind(_elements[index]);
    };
    const auto text = [this](int index, std::string_view words) {
        return Label(words, Theme::Strong.Sized(40)).Width(420).AlignLeft().Bind(_elements[index]);
    };
    const auto arrow = [this](int index) { return Label("⬇", Theme::Heading.Sized(60)).Bind(_elements[index]); };
    const UiList card = {
        Stack({Banner("How it works", Theme::Yellow).Bind(_elements[0])}).Scale(1 / SmallRest),
        Row({group(1, "🏆"), text(2, "Beat levels to move along the track")}).Gap(24),
        arrow(3),
        Row({group(4, Icon::Lock), text(5, "Every stage unlocks a prize")}).Gap(24),
        arrow(6),
        Row({group(7, "🎁"), text(8, "Claim your rewards on the way")}).Gap(24),
        Row({group(9, Icon::Crown), text(10, "Activate Tandix Pass for a second track of prizes!")}).Gap(24),
        Stack({Label("Tap to continue", Theme::Body.Sized(40)).Bind(_elements[11])}).Scale(1 / SmallRest),
    };
    Add(Stack({Dimmer().Cover().OnTap(this, &BattlePassInfoPanel::OnHideTapped),
               Card(card).Gap(22).Padding(40).Width(860).Pin(Anchor::Center).NoInput()})
            .Fill());
    SetVisible(false);
}

void BattlePassInfoPanel::ResetUI() {
    SetVisible(false);
    for (const Handle<Widget>& element : _elements) {
        element->SetVisible(false);
        element->SetScale(Tiny);
    }
}

void BattlePassInfoPanel::ShowInfoUI() {
    _infoSequence.Kill(true);
    _fade.Kill();
    ResetUI();
    SetAlpha(0);
    SetVisible(true);
    _fade = TweenAlpha(1, 0.2f).Ease(Ease::InQuad).OnComplete(this, [this] {
        _infoSequence = NewSequence();
        for (std::size_t i = 0; i < _elements.size(); ++i) {
            Widget& element = *_elements[i];
            // Shown at the same moment its growth starts, so the tiny scale left by the reset is
            // where the pop begins.
            _infoSequence.InsertCallback(Steps[i].time, [&element] { element.SetVisible(true); });
            _infoSequence.Insert(Steps[i].time, element.GetNode().TweenScale(Steps[i].scale, 0.4f).Ease(Ease::OutBack));
        }
    });
}

void BattlePassInfoPanel::HideInfoUI() {
    if (!IsVisible()) return;
    _infoSequence.Kill(true);
    _fade.Kill();
    _fade = TweenAlpha(0, 0.2f).Ease(Ease::OutQuad).OnComplete(this, [this] { SetVisible(false); });
}

void BattlePassInfoPanel::OnHideTapped() {
    // A handler replaces the default entirely, so it has to call HideInfoUI itself if the panel is
    // to go.
    if (_onHideTapped) return _onHideTapped();
    HideInfoUI();
}

}  // namespace tandix
