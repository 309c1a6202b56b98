#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// A chest in a soap bubble.
class FlyingChestItem : public Widget {
public:
    static constexpr float Diameter = 270;

    Handle<Widget> ChestImage;
    Handle<Widget> BubbleImage;

private:
    void BuildLayout() override;
};

}  // namespace tandix
