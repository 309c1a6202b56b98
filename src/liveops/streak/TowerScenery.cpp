/*
 * Paints the sky from back to front at each Draw, so later shapes cover earlier ones. Nothing is
 * stored between frames: movement comes from the clock, and the layout from the widget's size.
 */
#include "liveops/streak/TowerScenery.h"

#include <cmath>

#include "platform/runtime/Math.h"
#include "platform/runtime/Time.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/Decorations.h"

namespace tandix {

void TowerScenery::Draw(Painter& painter) {
    const Vec2 half = GetSize() / 2.0f;
    painter.FillBox({{-half.x, 0}, half}, Gradient{_sky, _sky});
    painter.FillBox({-half, {half.x, 0}}, Gradient{_sky, _glow});
    const float seconds = static_cast<float>(Time::RealNow());
    for (uint32_t i = 0; i < 60; ++i) {
        const Vec2 place{(Noise(i * 3 + 1) - 0.5f) * 2 * half.x, (Noise(i * 3 + 2) - 0.5f) * 2 * half.y};
        // Ranges from 0 to 1. The index shifts the phase and the noise varies the speed, so the
        // stars don't pulse together.
        const float glint = 0.5f + 0.5f * std::sin(seconds * (1.2f + Noise(i) * 2) + i);
        painter.FillDisc(place, 3 + 4 * Noise(i * 7), Color::White().WithAlpha(0.35f + 0.6f * glint));
        if (i % 9 == 0 && glint > 0.8f)
            SparklesWidget::DrawSparkle(painter, place, 40 * (glint - 0.8f) * 5, Color::White());
    }
    const Vec2 planet{-half.x + 170, half.y - 520};
    painter.FillDisc(planet, 110, Color::Hex(0xFF8AC8));
    painter.FillDisc(planet + Vec2(-25, 30), 70, Color::Hex(0xFFB0DA));
    painter.DrawLine(planet + Vec2(-190, -40), planet + Vec2(190, 40), 18, Color::Hex(0xFFE27A, 0.9f));
    const Vec2 moon{half.x - 150, half.y - 720};
    painter.FillDisc(moon, 70, Color::Hex(0xFFF3C4));
    // A disc in the sky's colour bites the moon into a crescent, so it must follow the moon.
    painter.FillDisc(moon + Vec2(25, 15), 60, _sky);
}

}  // namespace tandix
