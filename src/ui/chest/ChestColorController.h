#pragma once

#include "platform/ui/Widget.h"
#include "ui/chest/ChestColor.h"

namespace tandix {

class Animator;
class MeshRenderer;

/// The 3D reward chest, 640 units square unless it is sized. It animates on real time.
class ChestColorController : public Widget {
public:
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* OpenState = "Open";
    static constexpr float OpenSeconds = 1.3f;

    /// As the lid flies up: the moment for the rewards to come out.
    Event<> OnLidOpened;

    /// Shows it closed and idling. A value that is no colour shows no chest.
    void SetCurrentChest(ChestColor color);
    /// Plays the opening without its first rattle. The chest then stays open.
    void OpenChest();
    void OpenChestDirect();
    Animator& ChestAnimator() const { return *_chestAnimator; }

private:
    void BuildLayout() override;
    void PoseIdle(float progress);
    void PoseOpen(float progress);
    void SetPose(float height, float squash, float roll, float lidDegrees);

    Handle<Node> _chest;
    Handle<MeshRenderer> _chestBase, _chestLid;
    Handle<Animator> _chestAnimator;
    Handle<Widget> _glow;
    bool _isLidOpen = false;
};

}  // namespace tandix
