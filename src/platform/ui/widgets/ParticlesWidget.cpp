/*
 * Runs short particle effects and paints them with the widget's own painter. The public calls
 * describe an effect and Launch emits it at a point in the widget's space; confetti is first
 * counted up and shot at the next update. OnUpdate steps the effects and drops those that have
 * ended, and Draw chooses how a particle looks from its effect's image or shape.
 */
#include "platform/ui/widgets/ParticlesWidget.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ParticleSimulation.h"
#include "platform/ui/Theme.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/Decorations.h"

namespace tandix {
namespace {

// After a stall an effect moves on by at most this much in one update, so it slows down and
// doesn't leap to its end.
constexpr float LongestStep = 0.1f;

// The cosine squashes the paper's height from 1 through 0 to -1, which looks like a strip turning
// over. Adding the size to the phase puts strips of different sizes out of step. Confetti sizes of
// 22 to 38 round to lengths of 24, 32 and 40.
void DrawPaper(Painter& painter, const Particle& paper, Color color) {
    const float flutter = std::cos(paper.age * 8 + paper.size);
    const Painter::Scope scope(painter);
    painter.Transform(Affine::From(Vec2(paper.position), glm::radians(paper.angle), {1, flutter}));
    // A few lengths only, since each is a sprite of its own.
    const Vec2 size(RoundToInt(paper.size / 8) * 8, 18);
    painter.DrawPanel(Box::Around(Vec2(0), size), PanelStyle::Flat(Color::White(), 4), color);
}

void DrawPicture(Painter& painter, const Particle& piece, const Image& image, Color color) {
    const Painter::Scope scope(painter);
    painter.Transform(Affine::From(Vec2(piece.position), glm::radians(piece.angle), Vec2(1)));
    painter.DrawImage(image, Box::Around(Vec2(0), Vec2(piece.size)), color);
}

}  // namespace

struct ParticlesWidget::Effect : ParticleSimulation {
    using ParticleSimulation::ParticleSimulation;

    Image image;  // shown in place of the shape
};

ParticlesWidget::ParticlesWidget() = default;
// Defaulted here because destroying the effects needs Effect to be complete.
ParticlesWidget::~ParticlesWidget() = default;

bool ParticlesWidget::IsPlaying() const {
    // Waiting confetti counts, so a caller that asks right after Confetti isn't told that it is
    // over.
    return !_effects.empty() || _waitingConfetti > 0;
}

void ParticlesWidget::Stop() {
    _effects.clear();
    _waitingConfetti = 0;
}

// It waits for the next frame, in which the widget has its size.
void ParticlesWidget::Confetti(int count) {
    // Calls before the next update add up: 20 and then 30 make one shot of 50.
    _waitingConfetti += count;
}

void ParticlesWidget::ShootConfetti(int count) {
    // The floor keeps the launch lively in a low widget, since the speeds are shares of this
    // height.
    const float height = std::max(GetSize().y, 900.0f);
    for (const float side : {-1.0f, 1.0f}) {
        for (const float weight : {1000.0f, 1300.0f}) {
            // Two sides with two weights make four launches. The share is rounded up, so 50
            // becomes 13 in each and 52 in all, and a count of 1 still gives every launch a piece.
            Launch({.burst = (count + 3) / 4,
                    .emitter = ParticleConfig::Emitter::Point,
                    .direction = {-side * 0.45f, 1, 0},
                    .spread = 20,
                    .lifetime = {2.4f, 3.6f},
                    .speed = {0.7f * height, 2.6f * height},
                    .size = {22, 38},
                    .spin = {-500, 500},
                    .gravity = {0, -weight, 0},
                    .drag = 2.4f,
                    .fadeOut = 0.12f,
                    .colors = {Theme::Yellow.base, Theme::Pink.base, Theme::Green.light, Theme::Blue.light,
                               Theme::Orange.base, Theme::Purple.light},
                    .shape = SpriteShape::Square},
                   GetSize() * Vec2(side * 0.5f, -0.3f));
        }
    }
}

// Launch speeds are tied to both reach and drag, so changing Drag changes them to match. A reach
// of 200 starts the pieces at 600 to 1200 units a second.
void ParticlesWidget::Burst(Vec2 local, int count, float reach) {
    constexpr float Drag = 6;
    Launch({.burst = count,
            .emitter = ParticleConfig::Emitter::Disc,
            .lifetime = {0.45f, 0.8f},
            .speed = {reach * Drag / 2, reach * Drag},
            .size = {44, 90},
            .gravity = {0, -200, 0},
            .drag = Drag,
            .fadeOut = 0.55f,
            .colors = {Color::White(), Theme::Yellow.light},
            .shape = SpriteShape::Sparkle},
           local);
}

void ParticlesWidget::Fountain(const Image& image, Vec2 local, int count, float size) {
    const ParticleConfig toss{.burst = count,
                              .emitter = ParticleConfig::Emitter::Point,
                              .spread = 35,
                              .lifetime = {0.9f, 1.3f},
                              .speed = {900, 1700},
                              .size = {size, size},
                              .spin = {-340, 340},
                              .gravity = {0, -3400, 0},
                              .fadeOut = 0.3f};
    // The image can follow the launch because it matters only in Draw. The reference is used at
    // once and not kept, since OnUpdate erases effects that have ended.
    Launch(toss, local).image = image;
}

ParticlesWidget::Effect& ParticlesWidget::Launch(const ParticleConfig& config, Vec2 local) {
    // The running count times a large odd constant spreads the seeds, so that two launches with
    // the same settings don't look alike.
    Effect& effect = _effects.emplace_back(config, ++_effectsMade * 0x9e3779b9u);
    effect.Emit(config.burst, glm::translate(Mat4(1), Vec3(local, 0)));
    return effect;
}

void ParticlesWidget::OnUpdate() {
    // The count is emptied as it is taken, so it is shot once. Shooting comes before stepping,
    // which gives new confetti its first step in this same update.
    if (_waitingConfetti > 0) ShootConfetti(std::exchange(_waitingConfetti, 0));
    for (Effect& effect : _effects) effect.Step(std::min(Time::RealDelta(), LongestStep));
    // Erased after the step, so an effect that has just ended isn't drawn again and IsPlaying can
    // turn false.
    std::erase_if(_effects, [](const Effect& effect) { return !effect.IsAlive(); });
}

void ParticlesWidget::Draw(Painter& painter) {
    for (const Effect& effect : _effects) {
        for (const Particle& particle : effect.Particles()) {
            const Color color = effect.ColorOf(particle);
            // An image wins over the shape, which is why Fountain sets no shape. A square is drawn
            // as paper, and any other shape as a sparkle.
            if (!effect.image.IsEmpty()) {
                DrawPicture(painter, particle, effect.image, color);
            } else if (effect.Config().shape == SpriteShape::Square) {
                DrawPaper(painter, particle, color);
            } else {
                // The size shrinks along with the alpha: a sparkle of 90 at half alpha is drawn at
                // 45.
                SparklesWidget::DrawSparkle(painter, Vec2(particle.position), particle.size * color.a, color);
            }
        }
    }
}

}  // namespace tandix
