/*
 * Sets up the debug tools in two stages: the console exists at once, while the options and the
 * button wait for a scene to load.
 */
#include "debug/DebugTools.h"

#include "debug/console/DebugConsole.h"
#include "debug/gate/DebuggerButton.h"
#include "debug/gate/DebuggerValidUsers.h"
#include "debug/options/SROptions.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"

namespace tandix {
namespace {

constexpr float ButtonSize = 120;  // units: a corner a finger finds without looking, the least touch target

struct DebugToolsStart : Object {
    bool isStarted = false;

    void OnSceneLoaded() {
        // The handler stays subscribed, but the exchange lets only its first call through;
        // otherwise each later scene would add another canvas and button.
        if (std::exchange(isStarted, true)) return;
        SROptions::OnStartup();
        // The canvas is built only once, so it hangs under the persistent root rather than in the
        // scene that happened to load first.
        Canvas* canvas = Canvas::Create(Scenes::PersistentRoot(), CanvasLayer::System + 10, "DebuggerCanvas");
        DebuggerButton* button = canvas->Add(View<DebuggerButton>(Global<DebuggerValidUsers>()));
        button->SetWidgetName("DebuggerButton");
        button->SetSize({ButtonSize, ButtonSize});
        button->SetAnchor({0, 1}, {0, 1});
    }
};

}  // namespace

void StartDebugTools() {
    Global<DebugConsole>();
    DebugToolsStart& start = Global<DebugToolsStart>();
    Scenes::OnLoaded().Add(&start, &DebugToolsStart::OnSceneLoaded);
}

}  // namespace tandix
