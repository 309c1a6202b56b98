/*
 * Works out the tray's walls and the drag limits from the camera, the safe area and the banner,
 * and tells whether a position has left the tray.
 */
#include "gameplay/match/TrayLimits.h"

#include "core/util/CommonUtil.h"

namespace tandix {
namespace {

constexpr float ScreenHeightInWorld = 21.5f;
constexpr float SideBorderOffset = 0.85f;
constexpr float TopBorderMoveOffset = -1;

struct BottomOffsets {
    float border, move;
};

BottomOffsets BottomOffsetsFor(BannerRoom banner) {
    switch (banner) {
        case BannerRoom::Standard: return {2, 1.8f};
        case BannerRoom::Adaptive: return {2.35f, 2.15f};
        default: return {0.6f, 0.4f};
    }
}

}  // namespace

TrayLimits TrayLimits::Measure(const Bounds& cameraBounds, const Rect& safeArea, BannerRoom banner,
                               std::optional<float> scavengerTopOffset) {
    const Vec3 min = cameraBounds.Min();
    const Vec3 max = cameraBounds.Max();
    const float top = scavengerTopOffset ? safeArea.Max().y * ScreenHeightInWorld + *scavengerTopOffset : max.y;
    // With `min.y` at -10 and a safe area starting at 0.04, the bottom is -10 + 0.86 = -9.14. A
    // standard banner then puts the wall at -7.14 and the drag limit at -7.34.
    const float bottom = min.y + safeArea.y * ScreenHeightInWorld;
    const BottomOffsets offsets = BottomOffsetsFor(banner);
    return {.border = {min.x - SideBorderOffset, max.x + SideBorderOffset, top, bottom + offsets.border},
            .move = {min.x, max.x, max.y + TopBorderMoveOffset, bottom + offsets.move}};
}

bool TrayLimits::IsOutside(Vec3 position) const {
    // The bottom, floor and ceiling allow one unit of slack, so y may lie between -2 and 31; the
    // sides and top allow none. A position exactly on a limit is outside.
    const bool isInside = position.x > border.left && position.x < border.right && position.z < border.top &&
                          position.z > border.bottom - 1 && position.y < Ceiling + 1 && position.y > Ground - 1;
    return !isInside;
}

}  // namespace tandix
