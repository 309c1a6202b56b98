#pragma once

#include <map>
#include <string>

#include "platform/runtime/Component.h"

namespace tandix {

/// Named animation states, one playing at a time.
class Animator : public Component {
public:
    struct State {
        float duration = 1;
        std::function<void(float progress)> pose;  // 0 to 1; may use the animator's node and its children
        bool loops = false;
        std::string next;  // played when this one ends; without it the last pose is held
    };

    Event<const std::string&> OnStateFinished;

    Animator& AddState(const std::string& name, State state);
    Animator& Unscaled(bool unscaled = true);
    void SetSpeed(float speed) { _speed = speed; }

    /// From that share of its length. An unknown name is logged and changes nothing.
    void Play(const std::string& name, float progress = 0);
    const std::string& CurrentState() const { return _current; }
    /// How much of the current state has played; passes 1 as it loops or holds.
    float Progress() const { return _progress; }

private:
    void OnUpdate() override;

    std::map<std::string, State> _states;
    std::string _current;
    float _progress = 0;
    float _speed = 1;
    bool _isUnscaled = false;
};

}  // namespace tandix
