#pragma once

#include <vector>

#include "platform/runtime/WallClock.h"
#include "platform/ui/Builder.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

class BadgeWidget;
class LabelWidget;
struct LevelData;
class LevelScene;
class PictureWidget;
struct Progress;
class ScavengerHuntLevelRecipeItem;

/// The head-up display. It decides nothing: the scene's controller tells it each step of a level.
class GameplayUI : public Widget {
public:
    explicit GameplayUI(LevelScene& scene) : _scene(scene) {}

    Handle<class CountdownBarUI> CountdownBarUI;
    Handle<class ComboBarUI> ComboBarUI;
    Handle<class GameplayStarBarUI> GameplayStarBarUI;
    Handle<class PowerUpUI> PowerUpUI;

    Widget* TopPanel() const { return _topPanel; }
    Widget* BottomPanel() const { return _bottomPanel; }

    void ShowBeforeGameUI(const DateTime& dailyChallengeDate);
    void ShowBeforeGameUI(int userLevel, const LevelData& currentLevel);
    /// Play starts or goes on. `progress` is the snapshot being resumed, or null.
    void ShowInGameUI(const Progress* progress);
    void HideInGameUI();
    // Steps at which this HUD has nothing to do.
    void HideBeforeGameUI() {}
    void ShowEndGameUI() {}
    void HideEndGameUI() {}

    void UpdateEventScoreUI(int score, float multiplier);
    /// Counts a pair against its goal, and answers whether all goals are met.
    bool ScavengerItemMatched(PairMatchItemTypes itemType);

    void ShootFreezeParticleAndShowFreezeScrim();
    void HideFreezeScrim();

private:
    void BuildLayout() override;
    void OnUpdate() override;
    Ui BuildTopBar();
    Ui BuildEventScore();
    void SwitchUIMode(bool daily);
    void PrepareForPlay();
    void BuildGoalRows(const Progress* progress);
    void OnPauseButtonClicked();

    LevelScene& _scene;
    Handle<Widget> _safeArea, _topPanel, _bottomPanel, _pauseButton, _freezeScrim;
    Handle<Widget> _normalGameUIGrp, _dailyChallengerGameUIGrp;
    Handle<LabelWidget> _levelText, _dailyLevelText;

    Handle<Widget> _eventParent;
    Handle<BadgeWidget> _boost;
    Handle<PictureWidget> _eventIcon;
    Handle<LabelWidget> _eventScore;

    Handle<Widget> _scavengerPanel, _scavengerLevelRecipeParent;
    Handle<LabelWidget> _scavengerLevelDescription;
    std::vector<Handle<ScavengerHuntLevelRecipeItem>> _scavengerLevelRecipeItems;
    std::vector<PairMatchItemTypes> _goalItems;
    bool _areGoalRowsBuilt = false;  // for this attempt; a continue keeps them
};

}  // namespace tandix
