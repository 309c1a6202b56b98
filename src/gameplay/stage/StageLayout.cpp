/*
 * Takes the HUD's insets, with extra shifts on ultra-wide screens, off the safe area.
 */
#include "gameplay/stage/StageLayout.h"

#include "core/util/CommonUtil.h"
#include "gameplay/camera/GameplayUltraWideScaler.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Canvas.h"

namespace tandix::StageLayout {

Rect TrayArea() {
    constexpr float SideInset = 8;
    Vec2 low(SideInset, BottomInset());
    Vec2 high(SideInset, TopInset);
    if (CommonUtil::IsUltraWide()) {
        low.y += GameplayUltraWideScaler::BottomPanelShift;
        high.y += GameplayUltraWideScaler::TopPanelShift;
    }
    // The safe area is in pixels and the insets are in canvas units, so they are scaled before the
    // division by the screen size. `high` is measured inwards from the far corner and is therefore
    // subtracted.
    const Rect safeArea = Screen::SafeArea();
    return Rect::FromCorners((safeArea.Min() + low * Canvas::PixelsPerUnit()) / Screen::Size(),
                             (safeArea.Max() - high * Canvas::PixelsPerUnit()) / Screen::Size());
}

}  // namespace tandix::StageLayout
