#pragma once

#include <string>

#include "debug/overlays/DebugUISimpleContainer.h"

namespace tandix {

/// What this process holds in memory: the allocator's figures, and the pictures and sounds the engine keeps.
class MemoryDisplay : public DebugUISimpleContainer {
public:
    static constexpr float updateInterval = 1;  // seconds of game time between rebuilds of the text

    const std::string& Text() const { return memoryString; }
    static std::string BuildText();

protected:
    void DefineWinRect(float width, float height) override;
    void DrawContent() override;
    Vec2 Padding() const override { return {6, 8}; }  // the text starts 8 units from the top

private:
    double lastUpdateTime = -1e9;
    std::string memoryString;
};

}  // namespace tandix
