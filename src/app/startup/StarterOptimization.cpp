/*
 * Runs a set of short tweens on hidden sample objects one frame after the start, then destroys
 * them. OnStart schedules WarmUp, which creates the samples, puts all tweens into one sequence and
 * leaves the cleanup to its completion callback.
 */
#include "app/startup/StarterOptimization.h"

#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/PictureWidget.h"

namespace tandix {
namespace {

constexpr float Duration = 0.25f;
constexpr float FadeDuration = 0.2f;
constexpr int RectangleSamples = 4;

}  // namespace

void StarterOptimization::OnStart() {
    AfterFrames(1, [this] { WarmUp(); });
}

void StarterOptimization::WarmUp() {
    // Inactive, so nothing of it is drawn or laid out; tweens go on regardless.
    Node& samples = GetNode().AddChild("Samples");
    samples.SetActive(false);

    Node& transform = samples.AddChild("Transform");
    std::vector<Widget*> rectangles;
    for (int i = 0; i < RectangleSamples; ++i) rectangles.push_back(&samples.Spawn<Widget>("Rectangle"));
    auto& image = samples.Spawn<PictureWidget>("Image");
    auto& sprite = samples.Spawn<MeshRenderer>("Sprite");
    auto& group = samples.Spawn<Widget>("Group");
    // Starts at 0 so that the fade to 1 below has a real distance to cover.
    group.SetAlpha(0);

    const Sequence sequence = NewSequence();
    // Everything is inserted at time 0, so the tweens run side by side and the sequence lasts as
    // long as the longest, 0.25 seconds, not their sum.
    sequence.Insert(0, transform.TweenLocalMoveX(1, Duration));
    for (Widget* rectangle : rectangles)
        sequence.Insert(0, rectangle->GetNode().TweenScale(1, Duration).Ease(Ease::OutQuad));
    // The lambdas hold references to the samples, so the samples must live as long as the tweens
    // do. The same goes for the sprite below.
    sequence.Insert(0, Tween::To(
                           &image, [&image] { return image.Tint(); }, [&image](Color tint) { image.SetTint(tint); },
                           Color::Black(), Duration));
    sequence.Insert(0, Tween::To(
                           &sprite, [&sprite] { return sprite.material.tint; },
                           [&sprite](Color tint) { sprite.material.tint = tint; }, Color::Black(), Duration));
    sequence.Insert(0, group.TweenAlpha(1, FadeDuration));
    // Destroying the parent only on completion keeps those references valid until the last tween
    // has ended, and takes all its children with it.
    sequence.OnComplete(this, [&samples] {
        Log::Warning("Optimization Completed!");
        samples.Destroy();
    });
}

}  // namespace tandix
