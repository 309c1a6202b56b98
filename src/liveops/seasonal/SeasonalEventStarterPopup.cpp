#include "liveops/seasonal/SeasonalEventStarterPopup.h"

#include "core/ControllerManager.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventProgressPanel.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

constexpr const char* Screen = "SeasonalEventStarterPopup";

}  // namespace

void SeasonalEventStarterPopup::ArrangePopup() {
    SeasonalEventController& event = *Controllers().SeasonalEventController;
    const std::string scenery = StyledPicture(event, Screen, "Backdrop", _color ? "🌈" : "🎄");
    const std::string accent = StyledPicture(event, Screen, "Accent", event.GetEventIcon());
    const char* pitch = _color ? "Match colourful items to fill your palette and win a prize at every tier!"
                               : "Match festive items to collect points and unwrap a prize at every tier!";
    Handle<CountdownLabel> timeLeft;
    const UiList scene = {
        Rays(640, StyledColor(event, Screen, "Ribbon", _color ? Theme::Pink.base : Theme::Red.base)).NoInput(),
        Picture(scenery).Size(330).At(Anchor::Center, -150, 40),
        Prize(event.GetEventIcon(), 260),
        Picture(accent).Size(120).At(Anchor::Center, 190, -120),
        _color ? Confetti().Cover().NoInput() : Particles().Cover().NoInput(),
    };
    const UiList content = {
        Stack(scene).Size(760, 460).Masked(),
        Label(pitch).Lines(3),
        View<SeasonalEventProgressPanel>(false),
        CountdownPill(timeLeft, CountdownLabel::ClockOrDays),
        Button("Let's Go!").Shine().Named("check-it-out").OnTap(this, &SeasonalEventStarterPopup::OnCloseButtonClicked),
    };
    Add(Dialog(event.GetEventTitle(), content)
            .Ribbon(_color ? Theme::Pink : Theme::Red)
            .OnClose(this, &SeasonalEventStarterPopup::OnCloseButtonClicked)
            .Named(_color ? "color-starter" : "holiday-starter"));
    timeLeft->Start([] { return Controllers().SeasonalEventController->GetRemainingTimestampToEventFinish(); });
}

void SeasonalEventStarterPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup();
}

}  // namespace tandix
