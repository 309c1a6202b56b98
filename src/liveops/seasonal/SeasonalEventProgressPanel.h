#pragma once

#include "platform/runtime/Task.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class ProgressBarWidget;
class Ui;

/// The points toward the next reward tier, with the event's picture, the tier's reward, the multiplier in force
/// and the time left. It stands on the menu button, the starter and event popups and under the level-end popups.
/// Wherever it shows, a bought multiplier that runs out makes way for the offer to keep it.
class SeasonalEventProgressPanel : public Widget {
public:
    /// A card of its own, or the few parts that fit over the menu button's medallion (whose caption tells the time).
    enum class Form { Card, OnSideButton };

    explicit SeasonalEventProgressPanel(bool showTimer = true, Form form = Form::Card)
        : _showTimer(showTimer), _form(form) {}

    /// Shows the progress as it stands.
    void Init();
    /// Shows the state before a level: `prevScore` points toward tier `prevIndex`.
    void SetPreviousMatchesSliderState(int prevScore, int prevIndex);
    /// Flies the level's points into the bar, then fills from the state before the level to the progress as it stands,
    /// passing tiers on the way, and calls back.
    void StartFillUI(int prevScore, int prevIndex, int delta, Action onFillUIComplete);
    /// A "+score" with the event's picture that flies into the bar in 1 s; at once without points or a picture.
    void StartEventScoreSequence(int score, Action onComplete);
    void StopFillUI();
    /// Finishes a flight under way at once.
    void StopScoreSequence();

private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowTier(int points, int index);
    void ShowMultiplier();
    void ShowTime(int seconds);
    void OnUpdateTimers(int seconds);
    Task Fill(int prevScore, int prevIndex, int delta, Action onComplete);

    Ui CardLayout();
    Ui SideButtonLayout();

    bool _showTimer;
    Form _form;
    float _matchMult = 1;
    int _rewardIndex = -1;  // the tier whose reward the view shows
    TaskHandle _fill;
    Sequence _scoreSequence;
    Handle<ProgressBarWidget> _slider;
    Handle<LabelWidget> _time, _multiplier;
    Handle<Widget> _reward, _multiplierParent;
};

}  // namespace tandix
