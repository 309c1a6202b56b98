#pragma once

#include "core/scenes/SceneLoadingController.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"
#include "support/SignedInTest.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"

namespace tandix {

/// A game for tests that take place in the menu.
class MenuTest : public SignedInTest {
protected:
    void GoHome() {
        WaitForMenu();
        Do("home");
    }

    /// As on the return from a level.
    void ArriveAgain() {
        Controllers().SceneLoadingController->OpenScene("MenuScene", false);
        Do("until scene MenuScene\nwait 0.5");
    }

    template <class T>
    static T& Find() {
        return *Scenes::Root().FindInChildren<T>();
    }

    /// Puts a view over the menu.
    template <class T>
    static T& Show(const ViewUi<T>& view) {
        return *Canvas::Create(Scenes::Root(), CanvasLayer::Hud)->Add(view);
    }

    /// Counts its calls.
    static Action Count(int& calls) {
        return {Unowned, [&calls] { ++calls; }};
    }
};

}  // namespace tandix
