/*
 * Builds a tutorial dialog from a lesson: its picture, a well with one row for each point, and a
 * button. Both ways out end in `ClosePopup`, but only the button passes the action along.
 */
#include "ads/offers/FeatureTutorialPopup.h"

#include "platform/ui/Ui.h"

namespace tandix {

void FeatureTutorialPopup::Teach(const Lesson& lesson, Action onCheckItOut) {
    UiList points;
    for (const Point& point : lesson.points) {
        points.push_back(Card({Picture(point.icon).Size(110), Label(point.text).FontSize(42).AlignLeft().Grow()})
                             .Horizontal()
                             .FillWidth());
    }
    // The action is captured by copy, because the tap comes after `Teach` has returned.
    const auto checkItOut = [this, onCheckItOut] { ClosePopup(true, onCheckItOut); };
    const UiList content = {
        Prize(lesson.icon, 300),
        Well(points).Gap(16),
        Button("Check It Out!").Named("check-it-out").Shine().OnTap(this, checkItOut),
    };
    Add(Dialog(lesson.title, content).Ribbon(lesson.hue).OnClose(this, [this] { ClosePopup(); }));
}

}  // namespace tandix
