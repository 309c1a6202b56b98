#include "gameplay/stage/StageLayout.h"

#include "core/util/CommonUtil.h"
#include "gameplay/camera/GameplayUltraWideScaler.h"
#include "gameplay/match/TrayLimits.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Canvas.h"

namespace tandix::StageLayout {

float BottomInset() {
    switch (GetBannerRoom()) {
        case BannerRoom::Standard: return 170;
        case BannerRoom::Adaptive: return 190;
        default: return 50;
    }
}

Rect TrayArea() {
    constexpr float SideInset = 8;
    Vec2 low(SideInset, BottomInset());
    Vec2 high(SideInset, TopInset);
    if (CommonUtil::IsUltraWide()) {
        low.y += GameplayUltraWideScaler::BottomPanelShift;
        high.y += GameplayUltraWideScaler::TopPanelShift;
    }
    const Rect safeArea = Screen::SafeArea();
    return Rect::FromCorners((safeArea.Min() + low * Canvas::PixelsPerUnit()) / Screen::Size(),
                             (safeArea.Max() - high * Canvas::PixelsPerUnit()) / Screen::Size());
}

}  // namespace tandix::StageLayout
