#pragma once

#include <initializer_list>
#include <vector>

namespace tandix {

/// Linear, then three to a family: in, out, in and out.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr float DefaultOvershoot = 1.70158f;

/// Maps progress 0 to 1 along the ease; exactly 0 and 1 at the ends. `overshoot` shapes the Back family.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

/// A smooth line through keys given in order of time. It never overshoots a key, and is level beyond the ends.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }

private:
    float SlopeAt(size_t index) const;

    std::vector<Key> _keys;
};

}  // namespace tandix
