#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class ButtonWidget;
class PictureWidget;

/// The Play button of the main page as the events dress it: the area that holds it, the button, and the scaler of the
/// ornament that sits on its corner while an event is on. A button on the page finds it among its parents.
class PlayButtonParts {
public:
    virtual ~PlayButtonParts() = default;

    Handle<Widget> PlayArea, PlayScaler;
    Handle<ButtonWidget> PlayButton;
    Handle<PictureWidget> PlayDecoration;
};

}  // namespace tandix
