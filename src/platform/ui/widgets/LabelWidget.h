#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Styles.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// The tag that shows a picture inside a text: `"Buy " + InlinePicture(Icon::Coin) + "500"`.
std::string InlinePicture(std::string_view asset);

/// Text that wraps at the width it is given, and shrinks when that is not enough.
/// Tags: <color=#RRGGBB> or <color=red>, <size=60> or <size=80%>, <b>, <br>, <picture=ASSET>.
class LabelWidget : public Widget {
public:
    explicit LabelWidget(const TextStyle& style, std::string_view text = {});
    ~LabelWidget() override;

    void SetText(std::string_view text);
    void SetText(long long number);
    const std::string& Text() const { return _text; }
    /// The text without its tags.
    std::string ShownText();
    void SetStyle(const TextStyle& style);
    const TextStyle& Style() const { return _style; }
    void SetColor(Gradient color) { _style.fill = color; }
    /// Unless this is set, lines are aligned as its column aligns its children, or else centred.
    void SetAlign(Align align) { _align = align; }
    /// 0 for any number.
    void SetMaxLines(int lines);
    /// For what players and servers wrote: tags are shown as they are, and what cannot fit ends in an ellipsis.
    void SetPlain(bool plain);
    /// False when the text runs out of the box even at its smallest.
    bool Fits();
    /// Where its lines lie, in its own space.
    Box TextBox();
    /// Units to the em of its own style, after any shrinking to fit.
    float ShownSize();
    /// Where a caret stands, in its own space.
    Vec2 EndOfText();

private:
    struct Typeset;

    Measurement MeasureContent(float widthLimit) override;
    void ArrangeContent(const Box& area) override;
    void Draw(Painter& painter) override;
    void Reshape();
    Typeset& Shaped();

    std::string _text;
    TextStyle _style;
    std::unique_ptr<Typeset> _typeset;
    std::optional<Align> _align;
    Align _inheritedAlign = Align::Center;
    int _maxLines = 0;
    bool _plain = false;
};

}  // namespace tandix
