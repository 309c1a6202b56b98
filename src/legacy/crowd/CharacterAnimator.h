#pragma once

#include <map>
#include <string>

namespace tandix {

/// What a character's animation controller is told: the state it plays, its parameters and its speed. Whoever draws
/// the character reads it.
struct CharacterAnimator {
    bool enabled = true;
    float speed = 1;
    std::string state = "idle";
    float stateTime = 0;  // 0 to 1 through the clip
    std::map<std::string, bool> flags;
    std::map<std::string, float> numbers;

    void Play(const std::string& name, float normalizedTime = 0) {
        state = name;
        stateTime = normalizedTime;
    }
    void SetBool(const std::string& name, bool value) { flags[name] = value; }
    bool GetBool(const std::string& name) const {
        const auto found = flags.find(name);
        return found != flags.end() && found->second;
    }
    void SetFloat(const std::string& name, float value) { numbers[name] = value; }
};

}  // namespace tandix
