/*
 * Creates three canvases under the root, adds the level's views to them and leaves pointers to
 * those views on the scene. The resume effects lie one layer below the HUD, and the pack reward
 * one layer below the popups.
 */
#include "gameplay/scene/LevelUi.h"

#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/scene/PackRewardUI.h"
#include "level_ui/boosters/PowerUpItemUI.h"
#include "level_ui/boosters/PowerUpUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "level_ui/hud/ResumeGameController.h"
#include "platform/ui/Ui.h"

namespace tandix {

void BuildLevelUi(Node& root, GamePlaySceneController& scene) {
    Canvas* effects = Canvas::Create(root, CanvasLayer::Hud - 1, "ScreenEffects");
    scene.ResumeGameController = effects->Add(View<ResumeGameController>(scene).Fill());

    Canvas* hud = Canvas::Create(root, CanvasLayer::Hud, "Hud");
    scene.GameplayUI = hud->Add(View<GameplayUI>(scene).Fill());
    // The star bar and the booster buttons are parts of the HUD view, so their pointers can be
    // taken once that view exists.
    scene.GameplayStarBarUI = scene.GameplayUI->GameplayStarBarUI;
    scene.HintPowerUpItemUI = &scene.GameplayUI->PowerUpUI->GetPowerUpItemUI(PowerUpUI::HintIndex);
    scene.FreezeTimePowerUpItemUI = &scene.GameplayUI->PowerUpUI->GetPowerUpItemUI(PowerUpUI::FreezeIndex);

    Canvas* reward = Canvas::Create(root, CanvasLayer::Popups - 1, "PackReward");
    scene.PackRewardUI = reward->Add(View<PackRewardUI>().Fill().Hidden());
}

}  // namespace tandix
