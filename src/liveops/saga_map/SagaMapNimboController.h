#pragma once

#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// The mascot of the saga map, which jumps along the stepping stones from a won stage to the one it opened.
class SagaMapNimboController : public Widget {
public:
    /// One walk from a stage to the next.
    struct Path {
        Handle<Widget> start, end;    // the mascot standing at the walk's first and at its last stage
        std::vector<Vec2> PathSteps;  // points 0 to 5, in the map's units from its bottom middle
    };

    static constexpr float Power = 5;
    static constexpr float LegSeconds = 0.4f;
    /// The stones in between stand higher than the stages.
    static constexpr Vec2 generalOffset{0, 100};

    explicit SagaMapNimboController(Image picture) : _picture(std::move(picture)) {}

    /// By the index of the stage that each walk starts from.
    void SetPaths(std::vector<Path> allPaths) { _allPaths = std::move(allPaths); }
    bool IsJumping() const { return _isJumping; }
    /// Along walk `pathId`: a jump to each of its stones and one to the next stage; then `complete`.
    void NimboJump(int pathId, Action complete);
    /// A walk by world positions that rests 0.5 s after each jump. No screen starts it.
    Task Jump(const Path& path, float power, float duration, int time, Action complete);
    /// Stands the mascot on that point of a walk.
    void SetNimboTransform(Vec2 target);

private:
    void BuildLayout() override;
    Task JumpAlong(int pathId, Action complete);
    /// The local position of a walk's point.
    Vec3 LocalPositionOf(Vec2 point) const;

    Image _picture;
    std::vector<Path> _allPaths;
    Vec3 _origin{0};  // the local position of the map's bottom middle
    bool _isJumping = false;
};

}  // namespace tandix
