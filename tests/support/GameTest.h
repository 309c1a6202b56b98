#pragma once

#include <gmock/gmock.h>

#include "core/ControllerManager.h"
#include "drive/Driver.h"
#include "support/EngineTest.h"

namespace tandix {

/// The whole game with its local services, for a new player. Drive it with the commands of docs/driver.md, and look
/// inside through `Controllers()`. A test fails when it leaves an error line that it did not expect.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    /// Sets a remote-configuration key for the next start; null removes it.
    void Configure(const std::string& key, json::Value value);
    /// Lays assets/remote_config_everything.json over the configuration of the next start.
    void ConfigureEverything();

    /// Starts the game on first use, with `options`.
    Driver& Game();
    /// Closes the game, if it runs, and starts it again with `options` as they are now: on another data folder, say.
    void NewGame();
    /// Runs commands, one per line, and returns the last answer. A failed command ends the test.
    json::Value Do(const std::string& commands);
    /// Whether one command succeeds.
    bool Try(const std::string& command);
    /// The part of `state` at that JSON pointer, or null.
    json::Value State(const std::string& pointer);
    bool Shows(const std::string& text);

    /// Error lines that contain this text are in order.
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }

    TemporaryFolder folder;
    DriverOptions options;

private:
    void CheckErrors();

    std::optional<Driver> _driver;
    std::vector<std::string> _allowedErrors;
};

namespace json {
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << Write(value);
}
}  // namespace json

}  // namespace tandix
