#include "local/sdk/SystemDialog.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scenes.h"

namespace tandix {

SystemDialog& SystemDialog::Show(std::string title) {
    Canvas* canvas = Canvas::Create(Scenes::PersistentRoot(), CanvasLayer::System, "SystemDialog");
    canvas->Add(Dimmer());
    return *canvas->SafeArea().Add(View<SystemDialog>(std::move(title)));
}

void SystemDialog::BuildLayout() {
    FillParent();
    const Ui content = Column().FillWidth().Gap(28);
    const Ui note = Label("This is a local stand-in. No money or data leaves this machine.", Theme::Caption);
    auto* dialog = Add(
        Dialog(_title, {content, note}).Ribbon(Theme::Blue).Frame(Theme::Grey).OnClose(this, &SystemDialog::Dismiss));
    dialog->CloseButton().SetWidgetName("system-close");
    _content = content.Get();

    dialog->SetScale(0.85f);
    dialog->TweenScale(1, 0.2f).Ease(Ease::OutBack).Unscaled();
}

void SystemDialog::OnCreate() {
    // Early in the frame, so that the popup below never sees the key.
    Application::Frame().OnBegin.Add(this, [this] {
        if (Input::TakeKey(Key::Back)) Dismiss();
    });
}

void SystemDialog::Dismiss() {
    Close();
    OnDismissed();
}

void SystemDialog::Close() {
    GetCanvas()->Remove();
}

}  // namespace tandix
