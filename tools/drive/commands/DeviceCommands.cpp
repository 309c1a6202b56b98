/*
 * Commands for what happens to the game from outside: pausing, losing the network, opening a link,
 * changing quality, taking a screenshot, restarting and quitting. Each passes straight to the
 * engine, device, renderer or driver.
 */
#include "drive/Command.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"

namespace tandix {
namespace {

const Command PauseCommand("pause", [](Driver& driver, Arguments&, json::Value&) {
    driver.GetEngine().SetPaused(true);
    driver.GetEngine().SetFocus(false);
});

// Undoes `pause` in reverse order: focus comes back before the pause is lifted.
const Command ResumeCommand("resume", [](Driver& driver, Arguments&, json::Value&) {
    driver.GetEngine().SetFocus(true);
    driver.GetEngine().SetPaused(false);
});

const Command OfflineCommand("offline", [](Driver& driver, Arguments&, json::Value&) {
    Device::SetOnline(false);
    // Two frames run, so that code that checks the connection every frame has seen the change
    // before the next command.
    driver.StepFrames(2);
});

const Command OnlineCommand("online", [](Driver& driver, Arguments&, json::Value&) {
    Device::SetOnline(true);
    driver.StepFrames(2);
});

const Command LinkCommand("link", [](Driver& driver, Arguments& arguments, json::Value&) {
    driver.GetEngine().DeliverLink(arguments.Rest());
});

const Command ShotCommand("shot", [](Driver&, Arguments& arguments, json::Value&) {
    // The whole rest of the line is the path, so it may contain spaces.
    const std::string path = arguments.Rest();
    if (!Global<Renderer>().Screenshot().SavePng(path)) throw DriverError("cannot write " + path);
});

const Command QualityCommand("quality", [](Driver&, Arguments& arguments, json::Value&) {
    const std::string name = arguments.Word();
    if (name != "low" && name != "high") throw DriverError("quality is low or high");
    Global<Renderer>().SetQuality(name == "low" ? RenderQuality::Low : RenderQuality::High);
});

const Command RestartCommand("restart", [](Driver& driver, Arguments&, json::Value&) { driver.Restart(); });

const Command QuitCommand("quit", [](Driver& driver, Arguments&, json::Value&) { driver.Quit(); });

}  // namespace
}  // namespace tandix
