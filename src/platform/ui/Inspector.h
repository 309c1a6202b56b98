#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/Styles.h"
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

/// A text as it is drawn, for checks of how it reads.
struct InspectedText {
    std::string text;
    Box rect;         // pixels from the top left: where its lines are laid out
    float size = 0;   // pixels to the em, after any shrinking to fit
    Gradient fill{};  // of the label's own style; tags may colour parts otherwise
    std::optional<Color> outline;
    bool heavy = true;
    float alpha = 1;         // the label's and its ancestors' opacity together
    bool enabled = true;     // false on a button or a part of the screen that takes no touches now
    bool covered = false;    // something drawn after it stops touches at its middle, as a popup's dimmer does
    bool drawnOver = false;  // opaque pictures or plates drawn after it hide the whole of it
};

/// What is on the screen at the moment of its making, back to front, for tools and tests.
/// What a scroll view holds is listed even when it is scrolled away.
class LabelWidget;

class Inspector {
public:
    Inspector();

    /// Without their tags.
    const std::vector<std::string>& Texts() const { return _texts; }
    /// Everything that takes taps.
    const std::vector<InspectedButton>& Buttons() const { return _buttons; }
    /// The same texts, one by one with their place and look.
    const std::vector<InspectedText>& TextLooks() const { return _looks; }
    /// Texts that do not fit their box, and buttons outside the safe area other than in a scroll view.
    const std::vector<std::string>& Clipped() const { return _clipped; }
    /// The box, in pixels from the top left, around the first widget of that name that shows and all it shows, as
    /// far as it is not masked; empty when none shows.
    std::optional<Box> ShownBox(std::string_view name) const;

    /// Scrolls whatever holds the widget, at once.
    static void ScrollIntoView(Widget& widget);

private:
    struct Context;

    /// Answers the box around what shows of it, in canvas units; an empty one when nothing does.
    Box Visit(Widget& widget, Context context);
    void AddButton(Widget& widget, const Context& context);
    void AddLook(LabelWidget& label, const Context& context);
    bool IsCovered(Widget& label, const Box& rect) const;
    bool IsDrawnOver(const Widget& label, const Box& box) const;

    /// A picture or plate that may hide what was drawn before it.
    struct Cover {
        const Widget* widget;
        Affine toLocal;  // from the canvas
        Box clip;
        size_t order;
    };

    std::vector<std::string> _texts;
    std::vector<InspectedText> _looks;
    std::vector<Widget*> _labels;  // beside `_looks`
    std::vector<Box> _lookBoxes;   // likewise, in canvas units
    std::vector<Cover> _covers;    // in the order they are drawn
    std::unordered_map<const Widget*, size_t> _drawOrder;
    std::vector<InspectedButton> _buttons;
    std::vector<std::string> _clipped;
    std::vector<std::pair<std::string, Box>> _named;  // in pixels
};

}  // namespace tandix
