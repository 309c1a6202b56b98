/*
 * Adjusts the camera and two HUD panels once, at start, on ultra-wide screens; SetPanels has to be
 * called before that to have an effect.
 */
#include "gameplay/camera/GameplayUltraWideScaler.h"

#include "core/util/CommonUtil.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

namespace tandix {
namespace {

constexpr float UltraWideFieldOfView = 70.5f;

// Positive units move a panel up, so the top one gets a negative shift.
void Raise(Widget* panel, float units) {
    if (panel) panel->SetOffset(panel->GetOffset() + Vec2(0, units));
}

}  // namespace

void GameplayUltraWideScaler::SetPanels(Widget* topPanel, Widget* bottomPanel) {
    _topPanel = topPanel;
    _bottomPanel = bottomPanel;
}

void GameplayUltraWideScaler::OnStart() {
    if (!CommonUtil::IsUltraWide()) return;
    _gameplayCamera.fieldOfView = UltraWideFieldOfView;
    Raise(_topPanel, -TopPanelShift);
    Raise(_bottomPanel, BottomPanelShift);
}

}  // namespace tandix
