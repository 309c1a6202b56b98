#pragma once

#include <array>

#include "platform/ui/Styles.h"
#include "ui/popup/Popup.h"

namespace tandix {

/// Introduces a feature with a picture and three points, and offers to check it out.
class FeatureTutorialPopup : public Popup {
protected:
    struct Point {
        const char* icon;
        const char* text;
    };

    struct Lesson {
        const char* title;
        const char* icon;
        Swatch hue;
        std::array<Point, 3> points;
    };

    /// `onCheckItOut` runs once the popup has closed.
    void Teach(const Lesson& lesson, Action onCheckItOut);
};

}  // namespace tandix
