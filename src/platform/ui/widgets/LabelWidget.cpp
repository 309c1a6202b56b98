/*
 * Shows text through a cached typeset, which is shaped on demand and dropped when the text, style
 * or plain flag is set anew. Measuring tries the text at a width; arranging stores the setting
 * that drawing and the queries use. Queries that depend on the box therefore bring the layout up
 * to date first.
 */
#include "platform/ui/widgets/LabelWidget.h"

#include "platform/ui/text/TextLayout.h"

namespace tandix {

std::string InlinePicture(std::string_view asset) {
    return "<picture=" + std::string(asset) + ">";
}

struct LabelWidget::Typeset {
    TextLayout layout;
    TextLayout::Setting setting;
};

LabelWidget::LabelWidget(const TextStyle& style, std::string_view text) : _text(text), _style(style) {}

// Defaulted here, where Typeset is complete, as the unique_ptr must be able to delete it.
LabelWidget::~LabelWidget() = default;

void LabelWidget::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Reshape();
}

void LabelWidget::SetText(long long number) {
    SetText(std::to_string(number));
}

std::string LabelWidget::ShownText() {
    // Needs the shaped text but not its setting, so no layout update comes first.
    return Shaped().layout.ShownText();
}

void LabelWidget::SetStyle(const TextStyle& style) {
    _style = style;
    Reshape();
}

void LabelWidget::SetMaxLines(int lines) {
    // The line limit matters to Set alone, so the shaped text is kept and just the layout is
    // redone.
    _maxLines = lines;
    Invalidate();
}

void LabelWidget::SetPlain(bool plain) {
    _plain = plain;
    Reshape();
}

bool LabelWidget::Fits() {
    UpdateLayout();
    return Shaped().setting.fits;
}

Box LabelWidget::TextBox() {
    UpdateLayout();
    return TextLayout::Block(Shaped().setting, Rules().padding.Shrink(Bounds()), _align.value_or(_inheritedAlign));
}

float LabelWidget::ShownSize() {
    UpdateLayout();
    return _style.size * Shaped().setting.scale;
}

Vec2 LabelWidget::EndOfText() {
    UpdateLayout();
    return TextLayout::EndOfText(Shaped().setting, Rules().padding.Shrink(Bounds()), _align.value_or(_inheritedAlign));
}

void LabelWidget::Reshape() {
    _typeset.reset();
    Invalidate();
}

LabelWidget::Typeset& LabelWidget::Shaped() {
    if (!_typeset) _typeset = std::make_unique<Typeset>(Typeset{TextLayout(_text, _style, _plain)});
    return *_typeset;
}

Measurement LabelWidget::MeasureContent(float widthLimit) {
    // A fixed height wins over the maximum, and padding comes off either: a height of 100 with 10
    // above and below leaves 80 for the text.
    const float heightLimit = Rules().height.value_or(Rules().maxSize.y) - Rules().padding.Total().y;
    return {.size = Shaped().layout.Set({widthLimit, heightLimit}, _maxLines).size, .squeezable = true};
}

void LabelWidget::ArrangeContent(const Box& area) {
    Typeset& typeset = Shaped();
    typeset.setting = typeset.layout.Set(area.Size(), _maxLines);
    const Widget* parent = ParentWidget();
    const bool inColumn = parent && parent->Rules().flow == Flow::Column && !Rules().floating;
    // In a column the label's own alignSelf comes before the column's alignItems; a floating label
    // is centred. An alignment from SetAlign still overrides this wherever it is used.
    _inheritedAlign = inColumn ? Rules().alignSelf.value_or(parent->Rules().alignItems) : Align::Center;
    Widget::ArrangeContent(area);
}

void LabelWidget::Draw(Painter& painter) {
    const Typeset& typeset = Shaped();
    // The style is passed again because SetColor changes the fill without shaping the text anew.
    typeset.layout.Draw(painter, typeset.setting, Rules().padding.Shrink(Bounds()), _align.value_or(_inheritedAlign),
                        _style);
}

}  // namespace tandix
