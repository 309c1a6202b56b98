#pragma once

#include "core/util/CommonUtil.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// Moves its node by `offset`, once, on a screen narrower than `minAspectRatio`.
class AspectRatioUIArranger : public Component {
public:
    AspectRatioUIArranger(float minAspectRatio, Vec2 offset) : MinAspectRatio(minAspectRatio), Offset(offset) {}

    float MinAspectRatio;
    Vec2 Offset;  // in the units of the element's position

private:
    void OnCreate() override {
        if (CommonUtil::AspectRatio() < MinAspectRatio)
            GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(Offset, 0));
    }
};

}  // namespace tandix
