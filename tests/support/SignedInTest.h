#pragma once

#include <vector>

#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"

namespace tandix {

/// A game for tests that talk to the backend.
class SignedInTest : public GameTest {
protected:
    static UserController& Player() { return *Controllers().UserController; }
    static NetworkController& Network() { return *Controllers().NetworkController; }

    /// Runs the game, starting it if need be, until the menu is up and the first sync is over.
    void WaitForMenu() {
        Do("until scene MenuScene");
        Game().WaitUntil("the token", [] { return !Player().Token.empty(); });
        Do("wait 1");
    }

    /// From now on the backend carries out and commits what is sent to `path` (with no query), and the game never
    /// hears the answer: its own time-out runs out. `Heard` undoes it.
    void Unheard(const std::string& path) { Do("fault " + path + " unheard"); }
    /// The same, but the answer reaches the game that many seconds after the request left, unless its time-out
    /// comes first.
    void Late(const std::string& path, float seconds) { Do(fmt::format("fault {} late {}", path, seconds)); }
    void Heard(const std::string& path) { Do("fault " + path + " off"); }

    /// A completion that notes each of its calls.
    template <class T>
    static Callback<const T&> Into(std::vector<T>& answers) {
        return {Unowned, [&answers](const T& answer) { answers.push_back(answer); }};
    }

    /// The requests to paths that begin so. Like the `requests` command, it empties the list.
    std::vector<json::Value> Requests(const std::string& path) {
        std::vector<json::Value> requests = Do("requests")["requests"].Items();
        std::erase_if(requests,
                      [&](const json::Value& request) { return !request["path"].AsText().starts_with(path); });
        return requests;
    }
};

}  // namespace tandix
