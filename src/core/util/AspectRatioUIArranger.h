#pragma once

#include "core/util/CommonUtil.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// Moves its node by `offset`, once, on a screen narrower than `minAspectRatio`.
class AspectRatioUIArranger : public Component {
public:
    AspectRatioUIArranger(float minAspectRatio, Vec2 offset) : _minAspectRatio(minAspectRatio), _offset(offset) {}

private:
    void OnCreate() override {
        if (CommonUtil::AspectRatio() < _minAspectRatio)
            GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(_offset, 0));
    }

    float _minAspectRatio;
    Vec2 _offset;
};

}  // namespace tandix
