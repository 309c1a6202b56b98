/*
 * Edits text from the keyboard while the field has the focus, which a global handle passes from
 * one field to the next. Each frame OnUpdate first checks whether to let go, then applies typed
 * text and keys, and only then calls the handlers. Refresh carries the state over to the label,
 * the scroll view around it and the panel style, so it has to follow any change to what they show.
 */
#include "platform/ui/widgets/TextFieldWidget.h"

#include "platform/device/Device.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float MultilineHeight = 300;
constexpr float CaretRoom = 20;
constexpr float CaretHeight = 56;
constexpr float BlinkSeconds = 1;

/// The one field that has the keyboard.
struct KeyboardFocus {
    Handle<TextFieldWidget> field;
};

}  // namespace

TextFieldWidget::TextFieldWidget(std::string placeholder)
    : PanelWidget(Theme::FieldPanel), _placeholder(std::move(placeholder)) {}

void TextFieldWidget::BuildLayout() {
    MakeTappable();
    SetHeight(Theme::TouchSize);
    EditRules().fillWidth = true;
    // Also creates the label and the window for the first time, which Refresh relies on.
    SetMultiline(false);
}

void TextFieldWidget::SetText(std::string_view text) {
    _text = text;
    Refresh();
}

void TextFieldWidget::SetPlaceholder(std::string placeholder) {
    _placeholder = std::move(placeholder);
    Refresh();
}

void TextFieldWidget::SetMultiline(bool multiline) {
    _multiline = multiline;
    if (multiline) SetHeight(MultilineHeight);
    // The label is rebuilt along with its window; the text survives in `_text`, and Refresh puts
    // it into the new label.
    if (_window) _window->Remove();
    const auto window = multiline ? Scroll().AlignItems(Align::Start) : ScrollRow();
    const Ui label = Label().Plain().AlignLeft().Bind(_label);
    _window = Add(window.Cover({32, 12}).Padding({0, multiline ? 14.0f : 0, CaretRoom, 0}).NoInput().With(label));
    Refresh();
}

void TextFieldWidget::SetSecret(bool secret) {
    _secret = secret;
    Refresh();
}

void TextFieldWidget::Focus() {
    // Without this, a second call would find the field itself as the previous holder and end its
    // own edit.
    if (_focused) return;
    if (TextFieldWidget* previous = std::exchange(Global<KeyboardFocus>().field, this)) previous->Unfocus();
    _focused = true;
    Refresh();
}

void TextFieldWidget::Unfocus() {
    // The exchange lets a repeated call do nothing, so one focus ends in at most one end-edit
    // call.
    if (!std::exchange(_focused, false)) return;
    Refresh();
    // The handler gets a copy, so it may change the field's text without altering its own
    // argument.
    _onEndEdit(std::string(_text));
}

void TextFieldWidget::OnDisable() {
    if (std::exchange(_focused, false) && !GetNode().IsDoomed()) Refresh();
}

void TextFieldWidget::HandleTap(Vec2 local) {
    Focus();
    Widget::HandleTap(local);
}

void TextFieldWidget::OnUpdate() {
    if (!_focused) return;
    const auto touch = Input::GetTouch();
    const bool touchedElsewhere =
        touch && touch->phase == TouchPhase::Began && !CanvasBox().Contains(Canvas::FromScreen(touch->position));
    // Checked before the input is read, so whatever was typed in this frame is not added.
    if (touchedElsewhere || !IsInteractableInHierarchy()) return Unfocus();

    // Comparing the whole text gives one change call a frame however many keys came in, and none
    // if a letter was typed and erased again.
    const std::string before = _text;
    Append(Input::TypedText());
    for (Key key : Input::PressedKeys()) Press(key);
    if (_text != before) {
        Refresh();
        _onChanged(std::string(_text));
    }
    if (Input::WasPressed(Key::Enter) && !_multiline) {
        // Letting go first means that the end-edit handler runs before the submit handler.
        Unfocus();
        _onSubmit(std::string(_text));
    }
}

void TextFieldWidget::Press(Key key) {
    // Counts characters, not bytes, so an accented letter goes as a whole.
    if (key == Key::Backspace && !_text.empty()) _text = text::Substring(_text, 0, text::Length(_text) - 1);
    if (key == Key::Enter && _multiline) Append("\n");
    if (key == Key::Paste) Append(Device::GetClipboard());
    if (key == Key::Copy && !_secret) Device::SetClipboard(_text);
}

void TextFieldWidget::Append(std::string_view typed) {
    if (typed.empty()) return;
    auto length = static_cast<int>(text::Length(_text));
    for (char32_t character : text::Decode(typed)) {
        // Only accepted characters count towards the limit: with digits only and a maximum of 3,
        // pasting "1-234" adds "123" to an empty field.
        if (length >= _maxLength) return;
        if (_digitsOnly && (character < '0' || character > '9')) continue;
        // A line break passes only in a multiline field, which is what lets Press append one for
        // the enter key.
        if (text::IsControl(character) && !(_multiline && character == '\n')) continue;
        _text += text::Encode(character);
        ++length;
    }
}

void TextFieldWidget::Refresh() {
    const std::string shown = _secret ? text::Encode(std::u32string(text::Length(_text), U'•')) : _text;
    _label->SetText(_text.empty() ? _placeholder : shown);
    _label->SetColor(_text.empty() ? Theme::Muted.WithAlpha(0.85f) : Theme::Brown);  // a hint still reads
    PanelStyle style = Theme::FieldPanel;
    if (_focused) style.outlineColor = Theme::Blue.base;
    SetStyle(style);
    // A text too long for the field shows its end, where the typing goes on.
    if (_focused) _window->ScrollToEnd();
}

void TextFieldWidget::DrawOver(Painter& painter) {
    if (!_focused || Cycle(BlinkSeconds) > 0.6f) return;
    // The label lies inside a scrolling window, so the end of its text is taken through canvas
    // space into the field's own.
    Vec2 caret = CanvasToLocal(_label->LocalToCanvas(_label->EndOfText()));
    // The label then holds the placeholder, whose end is not where typing starts.
    if (_text.empty()) caret.x = Bounds().min.x + 24;
    if (_text.ends_with(' ')) caret.x += 14;
    painter.FillBox(Box::Around(caret + Vec2(4, 0), {5, CaretHeight}), Theme::Blue.base);
}

}  // namespace tandix
