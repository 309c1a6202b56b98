/*
 * Plays the splash: OnCreate puts a transparent logo on a canvas, then OnStart runs the fade and
 * loads the next scene, or loads it at once if the logo is turned off.
 */
#include "app/startup/LogoManager.h"

#include <algorithm>

#include "core/theme/Icon.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

float LogoAlphaCurve(float progress) {
    constexpr float FadeShare = 0.2f;
    return Clamp01(std::min(progress, 1 - progress) / FadeShare);
}

}  // namespace

void LogoManager::OnCreate() {
    Canvas* canvas = Canvas::Create(GetNode(), CanvasLayer::Scene);
    canvas->Add(Ground());
    canvas->Add(Picture(Icon::PublisherLogo).Size(750, 250).At(Anchor::Center).Alpha(0).Bind(_secondLogoImage));
}

void LogoManager::StartSecondLogo() {
    if (!useSecondLogo) return Scenes::Load(nextSceneBuildIndex);
    Run(PlaySecondLogo());
}

Task LogoManager::PlaySecondLogo() {
    for (float t = 0; t < secondLogoLength; t += Time::Delta()) {
        _secondLogoImage->SetAlpha(LogoAlphaCurve(t / secondLogoLength));
        co_await NextFrame();
    }
    // The loop can end with the logo still faintly visible, so this sets alpha to exactly 0.
    _secondLogoImage->SetAlpha(LogoAlphaCurve(1));
    Scenes::Load(nextSceneBuildIndex);
}

}  // namespace tandix
