/*
 * Builds a menu button from stacked parts and updates them afterwards: a bordered medallion, a
 * picture, a sweep of light that can be switched on and a caption capsule. The constructor only
 * stores what to show; BuildLayout creates the widgets and binds the handles that the setters
 * write through. The sweep is a band clipped to the medallion's outline and placed by the clock.
 * FreezeCounters halts the gold and life counters found under the scene root and sets a flag,
 * which CollectIntoCounters clears as it hands the counters their amounts.
 */
#include "ui/menu/SideButton.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/Decorations.h"
#include "ui/menu/MenuLayout.h"
#include "ui/widgets/HeldCounters.h"

namespace tandix {
namespace {

constexpr float ShimmerPeriod = 2.4f;  // seconds from one streak to the next
// With a period of 2.4 s, a crossing takes 0.84 s and the rest that follows 1.56 s.
constexpr float ShimmerShare = 0.35f;  // of the period, the streak's crossing

// The part of a convex shape on the side of a line where `Vec2 · normal >= offset`.
std::vector<Vec2> CutAway(const std::vector<Vec2>& shape, Vec2 normal, float offset) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < shape.size(); ++i) {
        const Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
        const float da = glm::dot(a, normal) - offset, db = glm::dot(b, normal) - offset;
        if (da >= 0) kept.push_back(a);
        // An edge that crosses the line adds its crossing point: with da = 3 and db = -1 it lies
        // 3/4 of the way from a to b. The two fall on different sides, so the divisor cannot be
        // zero.
        if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

// The medallion's outline: two half circles joined by straight sides.
std::vector<Vec2> Outline(const Box& face) {
    constexpr int Steps = 20;
    const float radius = face.Size().x / 2;
    std::vector<Vec2> outline;
    // The upper half runs from 0 to Pi and the lower from Pi to 2 Pi, so the points go round in
    // one direction, as CutAway's walk along the edges needs. The straight sides are the steps
    // from one half to the other.
    for (const auto& [center, from] : {std::pair(Vec2(face.Center().x, face.max.y - radius), 0.0f),
                                       std::pair(Vec2(face.Center().x, face.min.y + radius), Pi)}) {
        for (int i = 0; i <= Steps; ++i)
            outline.push_back(center + radius * Vec2(std::cos(from + Pi * i / Steps), std::sin(from + Pi * i / Steps)));
    }
    return outline;
}

// A slanted streak of light that sweeps across the medallion, softer at its edges, and rests between sweeps.
void DrawShimmer(Painter& painter, const Box& face) {
    const float progress = Cycle(ShimmerPeriod) / ShimmerShare;
    if (progress >= 1) return;
    const Vec2 across = glm::normalize(Vec2(1, -0.45f));
    const float reach = glm::length(face.Size()) / 2, halfWidth = face.Size().x * 0.16f;
    // The sweep starts and ends with the whole band outside the medallion: at 168 by 176 its
    // middle travels from about -149 to 149 around the centre.
    const float middle = glm::dot(face.Center(), across) + Lerp(-reach - halfWidth, reach + halfWidth, progress);
    const std::vector<Vec2> outline = Outline(face);
    const float strength = std::sin(progress * Pi);
    // The three bands are nested, so their light adds up towards the middle of the streak.
    for (const auto& [share, alpha] :
         std::array{std::pair(1.0f, 0.2f), std::pair(0.6f, 0.24f), std::pair(0.25f, 0.34f)}) {
        const float half = halfWidth * share;
        // The second cut negates both normal and offset, which keeps the side below middle + half.
        const std::vector<Vec2> streak = CutAway(CutAway(outline, across, middle - half), -across, -(middle + half));
        painter.FillPolygon(streak, Color::White().WithAlpha(alpha * strength));
    }
}

PanelStyle MedallionStyle(const Swatch& swatch) {
    PanelStyle medallion = swatch.Plate(999, 10);
    medallion.borderColor = {Theme::White, Theme::Cream.base};
    medallion.border = 8;
    return medallion;
}

}  // namespace

SideButton::SideButton(Image picture, std::string caption, const Swatch& swatch)
    : _initialPicture(std::move(picture)), _initialCaption(std::move(caption)), _hue(swatch) {}

void SideButton::BuildLayout() {
    constexpr float Width = MenuLayout::SideButtonWidth;
    SetSize({Width, 206});
    Add(Panel(MedallionStyle(_hue)).Size(MedallionSize.x, MedallionSize.y).At(Anchor::Top).Bind(_medallion));
    Add(Picture(_initialPicture).Size(136).At(Anchor::Top, 0, -10).Wiggle().Bind(_picture));
    Add(View<DrawingWidget>(Callback<Painter&, const Box&>(Unowned, DrawShimmer))
            .Size(MedallionSize.x, MedallionSize.y)
            .At(Anchor::Top)
            .Bind(_shimmer));
    _shimmer->SetVisible(_isShining);
    const Ui label = Label(_initialCaption, Theme::Small).FontSize(34).SingleLine().Bind(_label);
    // Medallion (176) and capsule (54) share a height of 206, so they overlap by 24 units.
    Add(Pill({label}).Padding({12, 2}).Size(Width, 54).At(Anchor::Bottom).Bind(_pill));
}

void SideButton::SetPicture(Image picture) {
    _picture->SetImage(std::move(picture));
}

void SideButton::SetCaption(std::string_view caption) {
    _label->SetText(caption);
}

void SideButton::SetHue(const Swatch& swatch) {
    _hue = swatch;
    // Before the layout there is no medallion to restyle; BuildLayout then uses the stored hue.
    if (_medallion) _medallion->SetStyle(MedallionStyle(swatch));
}

void SideButton::SetShining(bool shining) {
    _isShining = shining;
    if (_shimmer) _shimmer->SetVisible(shining);
}

void SideButton::FreezeCounters() {
    _areCountersFrozen = true;
    if (auto* goldBar = Scenes::Root().FindInChildren<HeldGoldCounter>()) goldBar->SetGoldBarFreezeStatus(true);
    if (auto* lifeBar = Scenes::Root().FindInChildren<HeldLifeCounter>()) lifeBar->SetLifeBarFreezeStatus(true);
}

void SideButton::CollectIntoCounters(int gold, int infiniteLifeMinutes) {
    // Once this is cleared, a later ReleaseCounters does nothing.
    _areCountersFrozen = false;
    if (auto* goldBar = Scenes::Root().FindInChildren<HeldGoldCounter>()) goldBar->CollectCoin(gold, true, Vec2(0), {});
    if (auto* lifeBar = Scenes::Root().FindInChildren<HeldLifeCounter>())
        lifeBar->CollectInfiniteLife(infiniteLifeMinutes);
}

void SideButton::ReleaseCounters() {
    if (_areCountersFrozen) CollectIntoCounters(0, 0);
}

}  // namespace tandix
