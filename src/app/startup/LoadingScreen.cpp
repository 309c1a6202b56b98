/*
 * Builds the loading picture with its logo, progress bar and percentage on a canvas of its own.
 * Bind fills the LoadingBar and LoadingText handles, through which SceneLoader later moves the
 * bar.
 */
#include "app/startup/LoadingScreen.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {

LoadingScreen* LoadingScreen::Create(Node& parent) {
    return Canvas::Create(parent, CanvasLayer::Scene)->Add(View<LoadingScreen>());
}

void LoadingScreen::BuildLayout() {
    FillParent();
    Add(Picture(Icon::LoadingBackdrop).Fit(PictureFit::Cover).Cover());
    Add(Picture(Icon::Logo).Size(900, 400).At(Anchor::Center, 0, 260));
    const UiList status = {
        Label("0%", Theme::Heading).FontSize(52).MaxWidth(800).Bind(LoadingText),
        ProgressBar(0, Theme::Yellow).Size(800, 72).Bind(LoadingBar),
    };
    const PanelStyle plate = PanelStyle::Flat(Theme::Ink.WithAlpha(0.78f), 56);
    // The plate sits 90 above the bottom safe inset: with an inset of 34 its offset is 124.
    Add(Panel(plate, status).Padding(36).Gap(18).At(Anchor::Bottom, 0, Canvas::SafeInsets().bottom + 90));
}

}  // namespace tandix
