#pragma once

#include "ui/menu/BaseMenuPage.h"
#include "ui/menu/pages/PlayButtonParts.h"

namespace tandix {

struct Progress;

/// The home page: the scenery, the level counter, the Play button and the buttons down both sides.
class MainMenuPage : public BaseMenuPage, public PlayButtonParts {
public:
    explicit MainMenuPage(class MenuUI& menuUI) : BaseMenuPage(menuUI, MenuPages::MainMenu) {}

    // Filled and arranged by the scene.
    Handle<Widget> LeftContainer, RightContainer;
    Handle<class LevelCounterUI> LevelCounter;
    Handle<class Animator> PlayButtonAnimator;

    void ShowPage() override {}
    void HidePage() override {}
    bool IsScrollRestricted() const override { return false; }

    /// Resumes a level left in mid-play, or else offers the boosters for a new one.
    void OnPlayButtonClicked();
    void OnStoreButtonClicked();
    void OnSettingButtonClicked();
    void OnProfileButtonClicked();

    /// True, after showing the popup that says why, when no level is left or no life to play it with.
    bool RefusePlay() const;
    /// Opens the player's current level, whatever kind of level was played last.
    static void OpenNormalLevel();

private:
    void BuildLayout() override;
    void OnCreate() override;
    void PollBackKey();
    bool AcceptsTaps() const;
    static void ResumeLevel(const Progress& progress);
};

}  // namespace tandix
