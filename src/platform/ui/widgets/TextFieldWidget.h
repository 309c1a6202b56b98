#pragma once

#include <string>
#include <string_view>

#include "platform/ui/widgets/PanelWidget.h"

namespace tandix {

class LabelWidget;
class ScrollWidget;
enum class Key;

/// Takes typed and pasted text while it has the focus, which a tap gives it and a touch elsewhere takes away.
class TextFieldWidget : public PanelWidget {
public:
    explicit TextFieldWidget(std::string placeholder = {});

    /// Does not call the handlers.
    void SetText(std::string_view text);
    const std::string& Text() const { return _text; }
    void SetPlaceholder(std::string placeholder);
    /// In characters.
    void SetMaxLength(int length) { _maxLength = length; }
    void SetMultiline(bool multiline);
    void SetDigitsOnly(bool digitsOnly) { _digitsOnly = digitsOnly; }
    /// Shows dots in place of the text.
    void SetSecret(bool secret);

    void Focus();
    void Unfocus();
    bool IsFocused() const { return _focused; }

    void SetOnChanged(Callback<const std::string&> handler) { _onChanged = std::move(handler); }
    /// The enter key.
    void SetOnSubmit(Callback<const std::string&> handler) { _onSubmit = std::move(handler); }
    /// The focus went, in any way but the field being hidden.
    void SetOnEndEdit(Callback<const std::string&> handler) { _onEndEdit = std::move(handler); }

private:
    void BuildLayout() override;
    void OnUpdate() override;
    void OnDisable() override;

    void DrawOver(Painter& painter) override;
    void HandleTap(Vec2 local) override;
    void Press(Key key);
    void Append(std::string_view typed);
    void Refresh();

    std::string _text;
    std::string _placeholder;
    Handle<ScrollWidget> _window;
    Handle<LabelWidget> _label;
    Callback<const std::string&> _onChanged;
    Callback<const std::string&> _onSubmit;
    Callback<const std::string&> _onEndEdit;
    int _maxLength = 1000;
    bool _multiline = false;
    bool _digitsOnly = false;
    bool _secret = false;
    bool _focused = false;
};

}  // namespace tandix
