#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// "How it works": the pass in four steps that pop in one after another. A tap anywhere sends it away.
/// Cover the popup with it (`.Cover()`); it is hidden until shown.
class BattlePassInfoPanel : public Widget {
public:
    void ShowInfoUI();
    void HideInfoUI();
    /// What a tap on the panel asks for; by default it hides the panel.
    void SetOnHideTapped(Action onHideTapped) { _onHideTapped = std::move(onHideTapped); }

private:
    void BuildLayout() override;
    void ResetUI();
    void OnHideTapped();

    std::vector<Handle<Widget>> _elements;  // in the order they appear
    Sequence _infoSequence;
    Tween _fade;
    Action _onHideTapped;
};

}  // namespace tandix
