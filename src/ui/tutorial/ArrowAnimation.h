#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// An arrow that bounces over what it points at.
class ArrowAnimation : public Widget {
public:
    /// It grows in after that many seconds.
    void Show(float delay);

private:
    void BuildLayout() override;
    void OnDisable() override;

    Handle<Widget> _arrow;
    Tween _grow, _bounce;
};

}  // namespace tandix
