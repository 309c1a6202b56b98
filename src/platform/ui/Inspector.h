#pragma once

#include <string>
#include <vector>

#include "platform/ui/Widget.h"

namespace tandix {

struct InspectedButton {
    Handle<Widget> widget;
    std::string name;
    std::string text;                // its labels, joined by spaces
    std::vector<std::string> texts;  // the same, one by one
    Box rect;                        // pixels from the top left
    Vec2 tapPoint{0};                // likewise; a point that reaches it, unless it is covered
    bool enabled = true;
    bool covered = false;       // no touch reaches it now
    bool scrolledAway = false;  // `ScrollIntoView` would show it
};

/// What is on the screen at the moment of its making, back to front, for tools and tests.
/// What a scroll view holds is listed even when it is scrolled away.
class Inspector {
public:
    Inspector();

    /// Without their tags.
    const std::vector<std::string>& Texts() const { return _texts; }
    /// Everything that takes taps.
    const std::vector<InspectedButton>& Buttons() const { return _buttons; }
    /// Texts that do not fit their box, and buttons outside the safe area other than in a scroll view.
    const std::vector<std::string>& Clipped() const { return _clipped; }

    /// Scrolls whatever holds the widget, at once.
    static void ScrollIntoView(Widget& widget);

private:
    struct Context;

    void Visit(Widget& widget, Context context);
    void AddButton(Widget& widget, const Context& context);

    std::vector<std::string> _texts;
    std::vector<InspectedButton> _buttons;
    std::vector<std::string> _clipped;
};

}  // namespace tandix
