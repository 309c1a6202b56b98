#pragma once

#include "ui/menu/TimedSideButton.h"

namespace tandix {

/// The menu button of a timed feature that the backend runs (the pass, the treasure chain). The menu only activates
/// it; the bar then decides on its own whether to show, counts the time left down as every side button does, holds
/// the menu's gold and life counters still from a claim's start until its goods fly in, and closes the feature's
/// popup when the feature ends while that is open.
///
/// A derived bar answers the questions below and names its subscriptions; this base subscribes only while the bar is
/// still visible after arranging itself, and drops them whenever it hides.
class TimedEventBarUI : public TimedSideButton {
public:
    using TimedSideButton::TimedSideButton;

    /// Shows the bar and starts the countdown while the feature runs; hides it otherwise.
    void ArrangeAppropriateUI() override;
    void SetBarStatus(bool status);
    void StopTimerCoroutine() { StopCountdown(); }

protected:
    /// Whether the feature runs for this player now.
    virtual bool IsFeatureRunning() const = 0;
    /// Seconds left, never below 0.
    virtual int GetRemainingSeconds() const = 0;
    /// Asked once a tick; true ends the countdown. May raise the feature's own end event.
    virtual bool IsFeatureFinished() = 0;
    /// Pairs: the base calls them as the bar starts and stops listening.
    virtual void SubscribeToFeature() = 0;
    virtual void UnsubscribeFromFeature() = 0;
    /// The countdown's text; by default days, then hours and minutes, without seconds beside days.
    virtual std::string FormatRemaining(int seconds) const;

    /// Overriders call these first.
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string CountdownText() const final { return FormatRemaining(GetRemainingSeconds()); }
    bool IsCountdownOver() final { return IsFeatureFinished(); }
    void Subscribe();
    void Unsubscribe();

    bool _isSubscribed = false;
};

}  // namespace tandix
