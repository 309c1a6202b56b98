#pragma once

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

struct ParticleConfig;

/// Celebrations, on real time. The pieces fly freely outside its rectangle.
class ParticlesWidget : public Widget {
public:
    ParticlesWidget();
    ~ParticlesWidget() override;

    /// Shoots confetti up from both bottom corners.
    void Confetti(int count = 110);
    /// Throws sparks out of a point of its own space, about `reach` units far.
    void Burst(Vec2 local = Vec2(0), int count = 16, float reach = 220);
    /// Tosses copies of a picture, which then fall: a fountain of coins.
    void Fountain(const Image& image, Vec2 local = Vec2(0), int count = 14, float size = 90);
    bool IsPlaying() const;
    void Stop();

private:
    struct Effect;

    void OnUpdate() override;
    void Draw(Painter& painter) override;
    void ShootConfetti(int count);
    Effect& Launch(const ParticleConfig& config, Vec2 local);

    std::vector<Effect> _effects;
    int _waitingConfetti = 0;
    uint32_t _effectsMade = 0;
};

}  // namespace tandix
