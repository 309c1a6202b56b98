#pragma once

#include <string>

#include "platform/runtime/Component.h"

namespace tandix {

class Animator;

/// Dims the tray while a booster is at work above it. Hidden until played.
class DarkBackdrop : public Component {
public:
    // The "Mid" states are for a booster that follows, or is followed by, another: it stays half dark between them.
    static constexpr const char* FadeIn = "FadeIn";
    static constexpr const char* MidFadeIn = "MidFadeIn";
    static constexpr const char* FadeOut = "FadeOut";
    static constexpr const char* MidFadeOut = "MidFadeOut";

    /// Switches it on.
    void Play(const std::string& state);

private:
    void OnAttached() override;

    Animator* _animator = nullptr;
};

}  // namespace tandix
