#include "liveops/daily_challenge/TrophyTabUI.h"

#include "platform/ui/Ui.h"
#include "ui/theme/Icon.h"

namespace tandix {

void TrophyTabUI::BuildLayout() {
    UiList months;
    for (const char* name : {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}) {
        const UiList trophy = {Picture(Icon::Trophy).Size(124).Grey().Alpha(0.6f), Label(name, Theme::Caption)};
        months.push_back(Card(trophy).Gap(0).Width(196).Padding({8, 12, 8, 16}));
    }
    Add(Column({Label("A trophy for every full month", Theme::Strong).FontSize(50), Grid(4, months).Gap(16)}).Gap(24));
}

}  // namespace tandix
