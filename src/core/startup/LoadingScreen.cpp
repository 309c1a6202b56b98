/*
 * Puts a loading view on a scene canvas: a backdrop, the logo, and at the bottom a text and a
 * progress bar bound to LoadingText and LoadingBar.
 */
#include "core/startup/LoadingScreen.h"

#include "platform/ui/Ui.h"
#include "ui/theme/Icon.h"

namespace tandix {

LoadingScreen* LoadingScreen::Create(Node& parent) {
    return Canvas::Create(parent, CanvasLayer::Scene)->Add(View<LoadingScreen>());
}

void LoadingScreen::BuildLayout() {
    FillParent();
    Add(Picture(Icon::LoadingBackdrop).Fit(PictureFit::Cover).Cover());
    Add(Picture(Icon::Logo).Size(900, 400).At(Anchor::Center, 0, 260));
    // The safe inset adds to the margin: an inset of 40 gives an offset of 170.
    Add(Column({
        Label(Theme::Heading).FontSize(52).MaxWidth(900).Bind(LoadingText),
        ProgressBar(0, Theme::Yellow).Size(800, 72).Bind(LoadingBar),
    }).Gap(24).At(Anchor::Bottom, 0, Canvas::SafeInsets().bottom + 130));
}

}  // namespace tandix
