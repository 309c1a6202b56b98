#pragma once

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// Celebrations, on real time. The pieces fly freely outside its rectangle.
class ParticlesWidget : public Widget {
public:
    /// Shoots confetti up from both bottom corners.
    void Confetti(int count = 110);
    /// Throws sparks out of a point of its own space, about `reach` units far.
    void Burst(Vec2 local = Vec2(0), int count = 16, float reach = 220);
    /// Tosses copies of a picture, which then fall: a fountain of coins.
    void Fountain(const Image& image, Vec2 local = Vec2(0), int count = 14, float size = 90);
    void Stop() { _pieces.clear(); }
    bool IsPlaying() const { return !_pieces.empty() || _waitingConfetti > 0; }

private:
    enum class Kind { Paper, Spark, Picture };

    struct Piece {
        Kind kind = Kind::Paper;
        Vec2 position{0};
        Vec2 velocity{0};
        Color color;
        float size = 0;
        float gravity = 0;
        float drag = 0;
        float spin = 0;  // radians a second
        float life = 0;
        float age = 0;
    };

    void OnUpdate() override;
    void Draw(Painter& painter) override;
    void ShootConfetti(int count);
    float Between(float low, float high);

    std::vector<Piece> _pieces;
    Image _image;
    int _waitingConfetti = 0;
    uint32_t _draws = 0;
};

}  // namespace tandix
