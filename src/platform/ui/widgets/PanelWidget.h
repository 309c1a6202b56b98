#pragma once

#include "platform/ui/Styles.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// A rounded plate behind its children. It starts with the padding of its style.
class PanelWidget : public Widget {
public:
    explicit PanelWidget(const PanelStyle& style);

    void SetStyle(const PanelStyle& style) { _style = style; }
    const PanelStyle& Style() const { return _style; }
    /// Multiplies the whole plate; unlike a change of style it costs nothing, so it can be animated.
    void SetTint(Color tint) { _tint = tint; }
    Color Tint() const { return _tint; }
    /// A streak of light crosses it every few seconds.
    void SetShining(bool shining) { _shining = shining; }
    /// Whether its face hides what lies behind that point of its bounds.
    bool IsOpaqueAt(Vec2 local) const;

protected:
    void Draw(Painter& painter) override;

private:
    PanelStyle _style;
    Color _tint = Color::White();
    bool _shining = false;
};

}  // namespace tandix
