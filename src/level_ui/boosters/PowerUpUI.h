#pragma once

#include <vector>

#include "platform/ui/Widget.h"

namespace tandix {

class LevelScene;
class PowerUpItemUI;

/// The booster bar: one button on each side of the match point.
class PowerUpUI : public Widget {
public:
    static constexpr int HintIndex = 0;
    static constexpr int FreezeIndex = 1;

    explicit PowerUpUI(LevelScene& scene) : _scene(scene) {}

    void PreparePowerUpUI();
    PowerUpItemUI& GetPowerUpItemUI(int powerUpIndex) const { return *_powerUpItemUIList.at(powerUpIndex); }
    /// In canvas space; zero when there is no such button.
    Vec2 GetPowerUpUIPosition(int powerUpIndex) const;

private:
    void BuildLayout() override;

    LevelScene& _scene;
    std::vector<Handle<PowerUpItemUI>> _powerUpItemUIList;
};

}  // namespace tandix
