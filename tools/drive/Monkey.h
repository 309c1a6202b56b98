#pragma once

#include <set>
#include <string>

#include "drive/Driver.h"
#include "platform/runtime/Random.h"

namespace tandix {

/// A careless player on a bad network. What it does follows from its seed and from what the screen shows.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : _driver(driver), _rng(seed) {}

    /// Throws when an item gets lost or the way to the menu or into a level is barred. Afterwards the device and the
    /// backend work again.
    void Play(float seconds);
    /// How far it got: `actions`, `popups` seen and `buttons` tapped.
    void Report(json::Value& answer) const;

private:
    void Act();
    void Do(const std::string& line);
    void Recover();
    bool Chance(float probability) { return _rng.Value() < probability; }
    Vec2 AnyPixel();
    template <class List>
    const auto& OneOf(const List& list) {
        return list[_rng.Range(0, static_cast<int>(std::size(list)))];
    }

    void TapButton();
    void TapAnywhere();
    void Swipe();
    void DragItem();
    void MatchPairs();
    void PressBack();
    void TypeText();
    void Idle();
    void LeaveApp();
    void Disturb();
    void FollowLink();
    void Provide();
    void RunClockDown();
    void Restart();
    void GoHome();
    void EnterLevel();

    Driver& _driver;
    Rng _rng;
    int _actions = 0;
    std::set<std::string> _faultyPaths;
    bool _isBackendStopped = false;
    std::set<std::string> _seenPopups;
    std::set<std::string> _tappedButtons;
};

}  // namespace tandix
