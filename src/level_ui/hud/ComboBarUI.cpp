#include "level_ui/hud/ComboBarUI.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "level_ui/common/Flight.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float FlameReach = 40;  // past the bar's left end

/// The clip is a C major chord. It climbs through F and G, which keeps it in the key of the other sounds.
void PlayComboSound(int combo) {
    constexpr int Semitones[] = {0, 5, 7, 12};
    const int step = std::clamp(combo - 2, 0, int(std::size(Semitones)) - 1);
    Controllers().AudioController->PlaySoundOneShot(Sounds::Combo, std::exp2(float(Semitones[step]) / 12));
}

}  // namespace

void ComboBarUI::BuildLayout() {
    // The flame stands over the bar's left end and sticks out past it, inside the combo's own room.
    EditRules().padding.left = FlameReach;
    ProgressBar(0, Theme::Orange).FillWidth().Height(52).Bind(_comboFill);
    Picture(Icon::Flame).Size(88).Pin(Anchor::Left, FlameReach + 4, 6).Grey().Bind(_flame);
    Label("x1", Theme::Heading).Pin(Anchor::Center, FlameReach / 2, 4).Bind(_comboText);
}

void ComboBarUI::OnUpdate() {
    const int combo = _scene.ComboAmount;
    if (combo != _shownCombo) {
        _comboText->SetText(fmt::format("x{}", combo));
        _flame->SetGrey(combo <= 1);
        if (combo > _shownCombo) {
            ShakeScale(*_comboText, {0.35f, 0.6f});
            if (combo > 1) PlayComboSound(combo);
        }
        _shownCombo = combo;
    }

    // Shorter than the time a merge gives, so a high combo's bar stays full for a moment before it drains.
    const float fullTime = 10 * std::pow(0.9f, float(combo - 2));
    _comboFill->SetValue(Lerp(_comboFill->Value(), _scene.ComboLeftTime / fullTime, Clamp01(Time::Delta() * 20)));
}

}  // namespace tandix
