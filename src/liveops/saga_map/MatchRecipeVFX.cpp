#include "liveops/saga_map/MatchRecipeVFX.h"

#include "platform/ui/Ui.h"

namespace tandix {

void MatchRecipeVFX::BuildLayout() {
    Picture().Size(130).Alpha(0).Bind(_icon);
    Particles().Bind(_sparkles);
}

void MatchRecipeVFX::Init(Widget& target, Image icon, Action onArrived) {
    constexpr float JumpHeight = 250;
    _icon->SetImage(std::move(icon));
    _icon->TweenAlpha(1, 0.25f);
    GetNode()
        .TweenLocalJump(OffsetTo(target), JumpHeight, 1, 1)
        .Ease(Ease::InOutSine)
        .OnComplete(this, [this, onArrived] {
            _icon->TweenAlpha(0, 0.2f);
            DestroyNode(1.5f);
            onArrived();
        });
}

void MatchRecipeVFX::PlaySparkle() {
    _sparkles->Burst(Vec2(0), 30, 140);
}

}  // namespace tandix
