#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// The pro badge on a pro player's row or card: a tap shows what it means.
class ProBadgeUI : public Widget {
public:
    explicit ProBadgeUI(float size = 54) : _size(size) {}
    /// In place of opening the information popup.
    void SetInfoAction(Action action) { _infoAction = std::move(action); }

private:
    static constexpr float TooltipGap = 6;

    void BuildLayout() override;
    void OnBadgeClicked();
    void OnInfoButtonClicked();

    float _size;
    Action _infoAction;
    Handle<Widget> _tooltip;
};

}  // namespace tandix
