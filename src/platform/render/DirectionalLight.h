#pragma once

#include "platform/render/Listed.h"

namespace tandix {

/// With None, meshes still get the cheap contact shading; Hard and Soft draw a shadow map.
enum class ShadowMode { None, Hard, Soft };

struct LightSettings {
    Color color{1, 0.96f, 0.88f, 1};
    Color ambient{0.42f, 0.42f, 0.45f, 1};  // from the sides; brighter from above, darker from below
    ShadowMode shadows = ShadowMode::Soft;
    float shadowStrength = 0.9f;
    /// Shadows fall within `shadowRange` of this point, which should lie on the ground.
    Vec3 shadowCenter{0};
    float shadowRange = 12;
};

/// The scene's one light. It shines along its node's +z, which starts out pointing down from the left.
/// A scene without one is lit alike, but has no shadows.
class DirectionalLight : public Listed<DirectionalLight>, public LightSettings {
public:
    static constexpr Vec3 UsualSource{-0.38f, 1, -0.12f};

    static DirectionalLight* Main();

private:
    void OnCreate() override;
};

}  // namespace tandix
