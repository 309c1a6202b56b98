#include "liveops/seasonal/SeasonalEventStarterPopup.h"

#include "core/ControllerManager.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventProgressPanel.h"
#include "liveops/style/UIStyleController.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

constexpr const char* Screen = "SeasonalEventStarterPopup";

}  // namespace

// The scenery is the editor's look; the run's content restyles its pictures, its title and its effect.
void SeasonalEventStarterPopup::ArrangePopup() {
    SeasonalEventController& event = *Controllers().SeasonalEventController;
    const char* pitch = _color ? "Match colourful items to fill your palette and win a prize at every tier!"
                               : "Match festive items to collect points and unwrap a prize at every tier!";
    Handle<CountdownLabel> timeLeft;
    Handle<PictureWidget> backdrop, accent;
    Handle<LabelWidget> title;
    Handle<Widget> scenery;
    const UiList scene = {
        // The rays are drawn, not a picture, so their colour is read from the look directly.
        Rays(640, StyledColor(event, Screen, "Ribbon", _color ? Theme::Pink.base : Theme::Red.base)).NoInput(),
        Picture(_color ? "🌈" : "🎄").Size(330).At(Anchor::Center, -150, 40).Named("Backdrop").Bind(backdrop),
        Prize(event.GetEventIcon(), 260),
        Picture(event.GetEventIcon()).Size(120).At(Anchor::Center, 190, -120).Named("Accent").Bind(accent),
    };
    // The Holiday starter shows the progress so far; the Color one has no progress panel.
    UiList content = {Stack(scene).Size(760, 460).Masked().Bind(scenery), Label(pitch).Lines(3)};
    if (!_color) content.push_back(View<SeasonalEventProgressPanel>(false));
    content.push_back(CountdownPill(timeLeft, CountdownLabel::ClockOrDays));
    content.push_back(Button("Let's Go!")
                          .Shine()
                          .Named("check-it-out")
                          .OnTap(this, &SeasonalEventStarterPopup::OnCloseButtonClicked));
    Add(Dialog(event.GetEventTitle(), content)
            .BindTitle(title)
            .Ribbon(_color ? Theme::Pink : Theme::Red)
            .OnClose(this, &SeasonalEventStarterPopup::OnCloseButtonClicked)
            .Named(_color ? "color-starter" : "holiday-starter"));
    title->SetWidgetName("Title");
    timeLeft->Start([] { return Controllers().SeasonalEventController->GetRemainingTimestampToEventFinish(); });

    UIStyleController& style = GetNode().Add<UIStyleController>(Screen, EventProviderType::Holiday);
    style.SwappableImages = {backdrop, accent};
    style.SwappableTextFields = {title};
    style.SEVfxObject = SEVfxType::FullScreen;
    style.VFXSpawner = scenery;
}

void SeasonalEventStarterPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup();
}

}  // namespace tandix
