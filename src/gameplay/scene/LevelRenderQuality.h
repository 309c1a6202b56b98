#pragma once

#include "core/performance/PerformanceLevel.h"
#include "platform/runtime/Component.h"

namespace tandix {

class DirectionalLight;

/// Sets the level's light up, and fits the quality of drawing and of the shadows to the device's performance tier.
class LevelRenderQuality : public Component, public IPerformanceAlert {
public:
    explicit LevelRenderQuality(DirectionalLight& light) : _light(light) {}

    /// For every preparation of a level.
    void Prepare();
    /// During a level only the shadows follow a change of tier.
    void Alert(PerformanceLevel level) override { ApplyShadowSettings(level); }

private:
    void SetUpLight();
    void ApplyRenderPipeline();
    static void SetUpRenderPipeline(PerformanceLevel level);
    void ApplyShadowSettings(PerformanceLevel level);
    /// The monitor's changes of tier reach the shadows only while both optimisations are on. The monitor forgets a
    /// subscriber that has been destroyed, so the scene's end needs no unsubscription.
    void SubscribeRendererPipelineOptimization();

    DirectionalLight& _light;
    PerformanceLevel _currentPerformanceType = PerformanceLevel::Unknown;  // as of the last preparation
    bool _isRendererPipelineOptimizationEnable = false;
    bool _enableShadowOptimization = false;
};

}  // namespace tandix
