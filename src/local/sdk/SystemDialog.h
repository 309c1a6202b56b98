#pragma once

#include <string>

#include "platform/ui/Ui.h"

namespace tandix {

/// What a stand-in shows in place of an SDK's or the OS's own screen: a dialog over the whole game, across scene
/// changes, which says that nothing leaves this machine. Its close button is named "system-close".
class SystemDialog : public Widget {
public:
    explicit SystemDialog(std::string title) : _title(std::move(title)) {}

    /// Fill it with `Add`.
    static SystemDialog& Show(std::string title);

    /// Runs when the player closes it with its close button or the back key.
    Action OnDismissed;

    void Close();

private:
    void BuildLayout() override;
    void OnCreate() override;
    Widget& Content() override { return _content ? *_content : *this; }
    void Dismiss();

    std::string _title;
    Handle<Widget> _content;
};

}  // namespace tandix
