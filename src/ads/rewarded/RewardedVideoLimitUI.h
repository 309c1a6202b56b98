#pragma once

#include "platform/ui/Theme.h"
#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;

/// The number of free-gold videos left today.
class RewardedVideoLimitUI : public Widget {
public:
    explicit RewardedVideoLimitUI(const TextStyle& style = Theme::Small) : _style(style) {}

private:
    void BuildLayout() override;
    void OnCreate() override;
    void ShowLimit();

    TextStyle _style;
    Handle<LabelWidget> _limitText;
};

}  // namespace tandix
