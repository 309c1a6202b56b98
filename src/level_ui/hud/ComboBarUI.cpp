#include "level_ui/hud/ComboBarUI.h"

#include <fmt/core.h>
#include <cmath>

#include "core/theme/Icon.h"
#include "level_ui/LevelScene.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float FlameReach = 40;  // past the bar's left end

}  // namespace

void ComboBarUI::BuildLayout() {
    // The flame stands over the bar's left end and sticks out past it, inside the combo's own room.
    EditRules().padding.left = FlameReach;
    ProgressBar(0, Theme::Orange).FillWidth().Height(52).Bind(_comboFill);
    Picture(Icon::Flame).Size(88).Pin(Anchor::Left, FlameReach + 4, 6);
    Label("x1", Theme::Heading).Pin(Anchor::Center, FlameReach / 2, 4).Bind(_comboText);
}

void ComboBarUI::OnUpdate() {
    const int combo = _scene.ComboAmount;
    if (combo != _shownCombo) {
        _comboText->SetText(fmt::format("x{}", combo));
        _shownCombo = combo;
    }

    // Shorter than the time a merge gives, so a high combo's bar stays full for a moment before it drains.
    const float fullTime = 10 * std::pow(0.9f, float(combo - 2));
    _comboFill->SetValue(Lerp(_comboFill->Value(), _scene.ComboLeftTime / fullTime, Clamp01(Time::Delta() * 20)));
}

}  // namespace tandix
