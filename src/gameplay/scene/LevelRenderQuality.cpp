/*
 * Fits drawing and shadows to the device's performance tier, using one table that pairs a render
 * quality and a shadow mode with a tier. `Prepare` sets the light, reads the configuration into
 * two flags and applies the current tier. Those flags then decide whether the component subscribes
 * to later changes of tier, so the subscription has to come last.
 */
#include "gameplay/scene/LevelRenderQuality.h"

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/performance/DevicePerformanceData.h"
#include "core/performance/PerformanceController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/Renderer.h"

namespace tandix {
namespace {

struct TierSettings {
    RenderQuality quality;
    ShadowMode shadows;
};

// `VeryLow` and `Low` share one result. A tier without a case of its own, `Unknown` included, gets
// the highest settings.
TierSettings SettingsFor(PerformanceLevel level) {
    switch (level) {
        case PerformanceLevel::VeryLow:
        case PerformanceLevel::Low: return {RenderQuality::Low, ShadowMode::None};
        case PerformanceLevel::Medium: return {RenderQuality::Medium, ShadowMode::Hard};
        default: return {RenderQuality::High, ShadowMode::Soft};
    }
}

}  // namespace

void LevelRenderQuality::Prepare() {
    SetUpLight();
    ApplyRenderPipeline();
    SubscribeRendererPipelineOptimization();
}

void LevelRenderQuality::SetUpLight() {
    _light.shadowStrength = 0.9f;
    // With the flag off the light keeps the angle, colour and ambient it already had; the shadow
    // strength is set either way.
    if (!Controllers().ConfigController->IsLightABActive) return;
    _light.GetNode().SetLocalEuler({60, 188, 0});
    _light.color = Color::White();
    _light.ambient = {0.2706f, 0.2627f, 0.3333f, 1};
}

void LevelRenderQuality::ApplyRenderPipeline() {
    const DevicePerformanceData& config = *Controllers().ConfigController->DevicePerformanceData;
    // Both flags are stored ahead of the early return, so a disabled configuration also keeps the
    // later subscription from happening.
    _isRendererPipelineOptimizationEnable = config.IsEnabled;
    _enableShadowOptimization = config.EnableShadowOptimization;
    if (!config.IsEnabled) return;

    PerformanceController& monitor = *Controllers().PerformanceController;
    const PerformanceLevel level = monitor.CurrentPerformanceLevel;
    if (config.EnableURPOptimization) SetUpRenderPipeline(level);
    if (config.EnableShadowOptimization) ApplyShadowSettings(level);
    // Stored after the shadow step, which compares the new tier with this field. Stored before it,
    // the two would be equal and the shadows would be left as they were.
    _currentPerformanceType = level;
}

void LevelRenderQuality::SubscribeRendererPipelineOptimization() {
    PerformanceController* monitor = Controllers().PerformanceController;
    if (monitor && _enableShadowOptimization && _isRendererPipelineOptimizationEnable) monitor->SubscribeIt(this);
}

void LevelRenderQuality::SetUpRenderPipeline(PerformanceLevel level) {
    const RenderQuality quality = SettingsFor(level).quality;
    // Compares qualities, not tiers: going from `VeryLow` to `Low` ends here, because both ask for
    // `RenderQuality::Low`.
    if (Global<Renderer>().Quality() == quality) {
        GamePlaySceneController::SupportLog("Skipped — pipeline already set for " + ToString(level));
        return;
    }
    Global<Renderer>().SetQuality(quality);
    GamePlaySceneController::SupportLog("SetUpRenderPipeline " + ToString(level));
}

void LevelRenderQuality::ApplyShadowSettings(PerformanceLevel level) {
    if (level != _currentPerformanceType) _light.shadows = SettingsFor(level).shadows;
}

}  // namespace tandix
