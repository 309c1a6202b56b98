#pragma once

#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/tween/Tween.h"

namespace tandix {

class LabelWidget;
class Widget;

/// The toast: one short message over whatever is open. It takes no input, and a new one replaces the last.
class InformationTextController : public Component {
public:
    /// It pops in `startPosY` units above the middle of the screen, rises by `moveOffsetY` and fades: 2.9 s in all.
    void ShowInfoText(std::string_view infoText, float startPosY = -80, float moveOffsetY = 30,
                      bool isTimeIndependent = false);
    void HideInfoText();

private:
    void OnCreate() override;

    Handle<Widget> _toast;
    Handle<LabelWidget> _informationText;
    Sequence _informationTextSequence;
};

}  // namespace tandix
