#pragma once

#include <filesystem>
#include <string>

#include "platform/runtime/Event.h"

namespace tandix {

/// The moments at which the engine's systems, and plain objects, do their work. Raised in this order.
struct FrameEvents {
    Event<> OnBegin;         // completions from outside are delivered here
    Event<> OnInput;         // widgets take the frame's input
    Event<> OnFixedStep;     // none or several a frame, after the components' OnFixedStep
    Event<> OnBeforeUpdate;  // physics has settled for this frame
    Event<> OnAfterUpdate;   // after every OnLateUpdate
    Event<> OnEnd;           // after the destroyed nodes are gone
};

namespace Application {

std::string Version();
const std::filesystem::path& DataFolder();
/// "assets" beside the program. May be called from any thread, and without an engine.
const std::filesystem::path& AssetFolder();
/// No window and no sound: the driver and the tests.
bool IsHeadless();

FrameEvents& Frame();

// Raised after the components' hooks of the same names.
Event<bool>& OnFocus();
Event<bool>& OnPause();
Event<>& OnQuit();
/// Raised last of all on a pause and on quitting, when everything that will be saved has been.
Event<>& OnSuspend();
bool IsPaused();

/// The latest link that opened or reached the game, or the empty text.
const std::string& LastLink();
Event<const std::string&>& OnLink();

/// Asks the host to close, as its close button would.
void Quit();

// Wishes for the host.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool KeepsScreenOn();
void SetKeepScreenOn(bool on);
/// Whether the game goes on while another window has the focus. When it does not, losing the focus sends the game
/// to the background as minimising does. On by default.
bool RunsInBackground();
void SetRunInBackground(bool runs);

}  // namespace Application
}  // namespace tandix
