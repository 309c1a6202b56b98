#pragma once

#include "ui/menu/TimedSideButton.h"

namespace tandix {

struct ItemRewards;

/// The side button of a team event on the main page: a countdown (or "Join", "Finished") under its picture. It opens
/// the event for a member and the join prompt for anyone else, and plays the fly-ins of what the event paid.
class GuildEventBar : public TimedSideButton {
public:
    using TimedSideButton::TimedSideButton;

protected:
    void OnCreate() override;
    virtual void OnButtonClicked() = 0;
    /// The menu's team page, on its first tab.
    static void OpenTeamPage();
};

class GuildStarChestBarUI : public GuildEventBar {
public:
    GuildStarChestBarUI();

private:
    void OnCreate() override;
    void ArrangeAppropriateUI() override;
    std::string CountdownText() const override;
    bool IsCountdownOver() override;
    void OnButtonClicked() override;
    /// The lives of an opened chest stay off the life counter until its popup closes, then fly in.
    void HoldLives(const ItemRewards& reward);
    void FlyHeldLives();

    int _heldLives = 0, _heldInfiniteLifeMinutes = 0;
};

class GuildTournamentBarUI : public GuildEventBar {
public:
    GuildTournamentBarUI();

    /// The shimmer over a finished tournament whose prize waits to be claimed.
    bool IsShimmering() const { return IsShining(); }

private:
    void OnCreate() override;
    void ArrangeAppropriateUI() override;
    std::string CountdownText() const override;
    bool IsCountdownOver() override;
    void OnButtonClicked() override;
};

}  // namespace tandix
