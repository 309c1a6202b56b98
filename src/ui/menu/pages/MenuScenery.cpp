/*
 * Paints an animated backdrop afresh on each draw, with every position, size and tilt computed
 * from the clock. Draw first scales the backdrop to the widget, then puts the same scale on the
 * painter, so that the helpers can work in the backdrop's own units. They paint from back to
 * front: clouds, balloons, twinkles, butterflies and last the pair of toys.
 */
#include "ui/menu/pages/MenuScenery.h"

#include <cmath>

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"

// Places are those of the backdrop: 1080 x 1920 around its middle, y up.

namespace tandix {
namespace {

// The phase is a fraction of a full turn, not radians: 0.25 runs a quarter of the period ahead.
float Wave(float seconds, float phase = 0) {
    return std::sin(2 * Pi * (Cycle(seconds) + phase));
}

float Wrap(float value) {
    return value - std::floor(value);
}

void DrawAt(Painter& painter, const Image& image, Vec2 size, const Affine& place, float alpha = 1) {
    const Painter::Scope scope(painter);
    painter.Transform(place);
    painter.DrawImage(image, Box::Around(Vec2(0), size), Color::White().WithAlpha(alpha));
}

void DrawClouds(Painter& painter) {
    struct Cloud {
        float y, width, alpha, crossingSeconds, phase;
    };
    constexpr Cloud Clouds[] = {{770, 190, 0.45f, 150, 0.5f}, {715, 300, 0.8f, 105, 0.72f}, {665, 360, 0.9f, 80, 0.1f}};
    for (const Cloud& cloud : Clouds) {
        // At 740 even the widest cloud (half of 360) is clear of the backdrop's edge at 540, so
        // the jump back to the left is not seen.
        const float x = Lerp(-740.0f, 740.0f, Wrap(Cycle(cloud.crossingSeconds) + cloud.phase));
        DrawAt(painter, Icon::MenuCloud, Vec2(cloud.width), {.origin = {x, cloud.y}}, cloud.alpha);
    }
}

void DrawBalloons(Painter& painter) {
    const auto drift = [](Vec2 home, float seconds) {
        // Sideways drift takes 1.7 times as long as the bobbing, so the path does not repeat with
        // each bob. The tilt, a quarter turn ahead, is greatest as the balloon passes its home
        // position sideways.
        const Vec2 wander{16 * Wave(seconds * 1.7f), 22 * Wave(seconds)};
        return Affine::From(home + wander, 0.07f * Wave(seconds * 1.7f, 0.25f), Vec2(1));
    };
    DrawAt(painter, Icon::BalloonRed, Vec2(190), drift({-290, 500}, 6));
    DrawAt(painter, Icon::BalloonPurple, Vec2(140), drift({290, 520}, 7.5f));
}

void DrawTwinkles(Painter& painter) {
    constexpr Vec2 Places[] = {{-44, 492}, {46, 474}, {-30, 320},  {36, 262},
                               {-150, 60}, {160, 40}, {-250, 395}, {252, 395}};
    uint32_t index = 0;
    for (const Vec2 place : Places) {
        const float glint = Wave(3.2f, Noise(++index));
        // The sparkle's size grows from nothing at the threshold to 48 at the peak, so it does not
        // pop into view.
        if (glint > 0.4f) SparklesWidget::DrawSparkle(painter, place, 80 * (glint - 0.4f), Color::White());
    }
}

void DrawButterflies(Painter& painter) {
    for (const float side : {-1.0f, 1.0f}) {
        const float phase = side * 0.2f;
        const Vec2 position{side * 380 + 95 * Wave(9, phase), -400 + 80 * Wave(4.5f, phase) + 8 * Wave(0.7f)};
        // The wings flap by narrowing the picture to between 0.3 and 1 of its width; it never
        // reaches zero or turns over.
        const Vec2 wings{0.65f + 0.35f * Wave(0.3f, phase), 1};
        DrawAt(painter, Icon::Butterfly, Vec2(70), Affine::From(position, -0.6f * Wave(9, phase + 0.25f), wings));
    }
}

void DrawBubble(Painter& painter, const char* toy, Vec2 center, float scale, float tilt) {
    DrawAt(painter, Icon::Bubble, Vec2(148), Affine::From(center, 0, Vec2(scale)));
    DrawAt(painter, toy, Vec2(88), Affine::From(center, tilt, Vec2(scale)));
}

/// `progress` runs from 0 to 1 as the two bubbles turn into a star.
void DrawPop(Painter& painter, Vec2 center, float progress) {
    constexpr int Sparks = 10;
    const float reach = 170 * Evaluate(Ease::OutCubic, progress);
    for (int i = 0; i < Sparks; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Sparks;
        // Odd sparks fly the full reach and even ones 0.7 of it, which makes two rings.
        const Vec2 place = center + Vec2(std::cos(angle), std::sin(angle)) * reach * (i % 2 ? 1 : 0.7f);
        SparklesWidget::DrawSparkle(painter, place, 56 * (1 - progress), i % 2 ? Theme::Yellow.light : Theme::White);
    }
    // The star is full size after a third of the time, stays opaque for two thirds and then fades
    // out.
    const float scale = Evaluate(Ease::OutBack, Clamp01(progress * 3));
    DrawAt(painter, Icon::Star, Vec2(120), Affine::From(center + Vec2(0, 110 * progress), 0, Vec2(scale)),
           Clamp01(3 - 3 * progress));
}

/// The game in small: two of a kind rise from the toy heaps, meet in front of the shop and merge.
void DrawMatchingPair(Painter& painter) {
    constexpr const char* Toys[] = {"🧸", "🍓", "🚂", "🍩", "⚽", "🦄", "🍉", "🚀", "🐠", "🎸"};
    constexpr float Seconds = 5.5f;
    constexpr float MeetsAt = 0.8f;
    constexpr Vec2 Heap{250, -210};
    constexpr Vec2 Meeting{0, 20};

    const float progress = Cycle(Seconds);
    // The last fifth of the cycle, 1.1 s, belongs to the pop; progress 0.9 becomes 0.5 there.
    if (progress > MeetsAt) return DrawPop(painter, Meeting, InverseLerp(MeetsAt, 1, progress));

    // The toy changes with each whole period: at 12 s, 12 / 5.5 truncates to 2, the third toy.
    const char* toy = Toys[static_cast<size_t>(Time::RealNow() / Seconds) % std::size(Toys)];
    const float t = progress / MeetsAt;
    // InBack first draws the bubbles slightly apart before they rush together. They stop 46 either
    // side of the middle, where their 148-wide pictures already overlap.
    const float x = Lerp(Heap.x, 46.0f, Evaluate(Ease::InBack, t));
    const float y = Lerp(Heap.y, Meeting.y, Evaluate(Ease::OutSine, t));
    for (const float side : {-1.0f, 1.0f}) {
        // The sway dies away as t nears 1, so the two arrive level and upright.
        const float sway = Wave(1.6f, side * 0.2f) * (1 - t);
        DrawBubble(painter, toy, {side * x, y + 14 * sway}, Evaluate(Ease::OutBack, Clamp01(t * 6)), 0.3f * sway);
    }
}

}  // namespace

void MenuScenery::Draw(Painter& painter) {
    const Vec2 ratio = Bounds().Size() / Theme::DesignSize;
    // The larger ratio leaves no gap but may crop: 1080 x 2400 gives 1.25, a backdrop 1350 wide
    // with 135 cut from each side.
    const float cover = std::max(ratio.x, ratio.y);
    painter.DrawImage(Icon::MenuBackdrop, Box::Around(Vec2(0), Theme::DesignSize * cover));

    const Painter::Scope scope(painter);
    painter.Transform(Affine::From(Vec2(0), 0, Vec2(cover)));
    painter.ChooseDetail(cover, false);
    DrawClouds(painter);
    DrawBalloons(painter);
    DrawTwinkles(painter);
    DrawButterflies(painter);
    DrawMatchingPair(painter);
}

}  // namespace tandix
