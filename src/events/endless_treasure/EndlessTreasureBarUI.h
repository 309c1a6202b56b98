#pragma once

#include "events/common/TimedEventBarUI.h"

namespace tandix {

struct EndlessTreasureReward;

/// The endless treasure's button at the side of the menu: the time left while a window runs and a step is left, and
/// the way into the chain at the step on offer. It hides itself when the window ends or the last step is collected;
/// the menu shows it again when a new window arrives.
class EndlessTreasureBarUI : public TimedEventBarUI {
public:
    EndlessTreasureBarUI();

    void OnEndlessTreasureButtonClicked();

private:
    void BuildLayout() override;
    void OnDisable() override;
    bool IsFeatureRunning() const override;
    int GetRemainingSeconds() const override;
    bool IsFeatureFinished() override;
    void SubscribeToFeature() override;
    void UnsubscribeFromFeature() override;
    std::string FormatRemaining(int seconds) const override;

    void OnClaimSuccess(const EndlessTreasureReward& reward);
};

}  // namespace tandix
