#include "support/GameTest.h"

#include <sstream>

#include "drive/Command.h"
#include "drive/Observe.h"
#include "platform/storage/Files.h"

namespace tandix {

GameTest::GameTest() {
    options.engine = {.dataFolder = folder.Path(), .virtualNow = TestEpoch, .timeZone = "UTC"};
    // A rotating event would put its popups and its items in the way of what other tests look at; the tests of the
    // events configure a cycle of their own.
    Configure("event_cycle_v2_config", json::Parse(R"({"startTimestamp": 0, "startingLevel": 1000000000,
        "eventCycle": [{"eventType": "collect"}]})")
                                           .value());
    // Likewise the seasonal event, which scores matches and adds popups to the level's end, and the daily reward,
    // which greets every first arrival of a day; the tests of the menu's arrival and of the reward switch it on.
    Configure("seasonal_event_config", json::Parse("null").value());
    Configure("daily_reward_ab", 0);
}

void GameTest::TearDown() {
    CheckErrors();
}

void GameTest::CheckErrors() {
    if (!_driver) return;
    _driver->Quit();
    for (const std::string& error : _driver->Errors()) {
        const auto isPartOfIt = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(_allowedErrors, isPartOfIt)) ADD_FAILURE() << "unexpected error line: " << error;
    }
}

void GameTest::Configure(const std::string& key, json::Value value) {
    (_driver ? _driver->Options() : options).remoteConfig.Set(key, std::move(value));
}

void GameTest::ConfigureEverything() {
    const json::Value everything = json::Parse(Files::ReadAsset("remote_config_everything.json").value()).value();
    for (const auto& [key, value] : everything.Members()) Configure(key, value);
}

Driver& GameTest::Game() {
    if (!_driver) _driver.emplace(options);
    return *_driver;
}

void GameTest::NewGame() {
    CheckErrors();
    _driver.reset();
    Game();
}

json::Value GameTest::Do(const std::string& commands) {
    json::Value answer;
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
        if (Arguments(line).IsEmpty()) continue;
        answer = Game().Execute(line);
        if (answer["ok"].AsBool()) continue;
        throw DriverError(fmt::format("{}: {} (popup {}, texts {})", Arguments(line).Rest(), answer["error"].AsText(),
                                      json::Write(State("/popup")), json::Write(State("/texts"))));
    }
    return answer;
}

bool GameTest::Try(const std::string& command) {
    return Game().Execute(command)["ok"].AsBool();
}

json::Value GameTest::State(const std::string& pointer) {
    const json::Value state = Game().Execute("state");
    const json::Value* found = state.FindPointer(pointer);
    return found ? *found : json::Value();
}

bool GameTest::Shows(const std::string& text) {
    return IsTextShown(text);
}

}  // namespace tandix
