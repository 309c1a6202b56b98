#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class LevelScene;
class ProgressBarWidget;

/// The running combo, with a bar that drains as its time runs out.
class ComboBarUI : public Widget {
public:
    explicit ComboBarUI(LevelScene& scene) : _scene(scene) {}

    void ShowComboBar() { SetVisible(true); }
    void HideComboBar() { SetVisible(false); }

private:
    void BuildLayout() override;
    void OnUpdate() override;

    LevelScene& _scene;
    Handle<LabelWidget> _comboText;
    Handle<ProgressBarWidget> _comboFill;
    int _shownCombo = 1;
};

}  // namespace tandix
