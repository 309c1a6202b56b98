#include "platform/ui/widgets/ParticlesWidget.h"

#include <cmath>

#include "platform/ui/Theme.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/Decorations.h"

namespace tandix {
namespace {

constexpr float FadeSeconds = 0.35f;
constexpr Color PaperColors[] = {Theme::Yellow.base, Theme::Pink.base,   Theme::Green.light,
                                 Theme::Blue.light,  Theme::Orange.base, Theme::Purple.light};

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

float ParticlesWidget::Between(float low, float high) {
    return Lerp(low, high, Noise(++_draws));
}

// It waits for the next frame, in which the widget has its size.
void ParticlesWidget::Confetti(int count) {
    _waitingConfetti += count;
}

void ParticlesWidget::ShootConfetti(int count) {
    const Vec2 size = GetSize();
    for (int i = 0; i < count; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        _pieces.push_back(
            {.kind = Kind::Paper,
             .position = size * Vec2(side * 0.5f, -0.3f),
             .velocity = Heading(90 + side * Between(6, 42)) * Between(0.7f, 2.5f) * std::max(size.y, 900.0f),
             .color = PaperColors[i / 2 % std::size(PaperColors)],
             .size = Between(22, 38),
             .gravity = Between(900, 1400),
             .drag = 2.4f,
             .spin = Between(-9, 9),
             .life = Between(2.4f, 3.6f)});
    }
}

void ParticlesWidget::Burst(Vec2 local, int count, float reach) {
    constexpr float Drag = 6;
    for (int i = 0; i < count; ++i) {
        _pieces.push_back(
            {.kind = Kind::Spark,
             .position = local,
             .velocity = Heading(360 * (static_cast<float>(i) + Between(0, 1)) / static_cast<float>(count)) *
                         Between(0.5f, 1) * reach * Drag,
             .color = i % 2 == 0 ? Color::White() : Theme::Yellow.light,
             .size = Between(44, 90),
             .gravity = 200,
             .drag = Drag,
             .life = Between(0.45f, 0.8f)});
    }
}

void ParticlesWidget::Fountain(const Image& image, Vec2 local, int count, float size) {
    _image = image;
    for (int i = 0; i < count; ++i) {
        _pieces.push_back({.kind = Kind::Picture,
                           .position = local,
                           .velocity = Heading(Between(60, 120)) * Between(900, 1700),
                           .size = size,
                           .gravity = 3400,
                           .spin = Between(-6, 6),
                           .life = Between(0.9f, 1.3f)});
    }
}

void ParticlesWidget::OnUpdate() {
    if (_waitingConfetti > 0) ShootConfetti(std::exchange(_waitingConfetti, 0));
    const float seconds = std::min(Time::RealDelta(), 0.1f);
    for (Piece& piece : _pieces) {
        piece.age += seconds;
        piece.velocity = piece.velocity / (1 + piece.drag * seconds) - Vec2(0, piece.gravity * seconds);
        piece.position += piece.velocity * seconds;
    }
    std::erase_if(_pieces, [](const Piece& piece) { return piece.age >= piece.life; });
}

void ParticlesWidget::Draw(Painter& painter) {
    for (const Piece& piece : _pieces) {
        const float left = Clamp01((piece.life - piece.age) / FadeSeconds);
        const float flutter = piece.kind == Kind::Paper ? std::cos(piece.age * 8 + piece.size) : 1;
        const Painter::Scope scope(painter);
        painter.Fade(left);
        painter.Transform(Affine::From(piece.position, piece.spin * piece.age, {1, flutter}));
        switch (piece.kind) {
            case Kind::Paper:
                painter.DrawPanel(Box::Around(Vec2(0), {RoundToInt(piece.size / 8) * 8, 18}),
                                  PanelStyle::Flat(Color::White(), 4), piece.color);
                break;
            case Kind::Spark: SparklesWidget::DrawSparkle(painter, Vec2(0), piece.size * left, piece.color); break;
            case Kind::Picture: painter.DrawImage(_image, Box::Around(Vec2(0), Vec2(piece.size))); break;
        }
    }
}

}  // namespace tandix
