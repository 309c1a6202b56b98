/*
 * Opens a dialog with the game's icon, name and version and a row of stars to tap. The rating
 * lives only in the pictures on show: it is neither stored nor reported.
 */
#include "local/sdk/LocalAppStore.h"

#include "local/sdk/StandInPictures.h"
#include "local/sdk/SystemDialog.h"
#include "platform/runtime/Application.h"

namespace tandix {
namespace {

class StarRating : public Widget {
    static constexpr int StarCount = 5;

    void BuildLayout() override {
        Widget* row = Add(Row().Gap(8));
        for (int rating = 1; rating <= StarCount; ++rating) {
            // Binding adds each star to _stars in the order of creation, so the star for rating 3
            // sits at index 2. Show relies on that order.
            const Ui star = Picture(StandInPicture::StarEmpty).Size(128).Bind(_stars);
            row->Add(Tappable(star).Named("store-star-" + std::to_string(rating)).OnTap(this, [this, rating] {
                Show(rating);
            }));
        }
    }

    // Redraws all the stars, so a lower rating also empties those above it: 2 fills indices 0 and
    // 1 and clears the other three.
    void Show(int rating) {
        for (int i = 0; i < StarCount; ++i)
            _stars[i]->SetImage(i < rating ? StandInPicture::Star : StandInPicture::StarEmpty);
    }

    std::vector<Handle<PictureWidget>> _stars;
};

}  // namespace

void LocalAppStore::OpenStorePage() {
    SystemDialog& dialog = SystemDialog::Show("App Store");
    const Ui names =
        Column({Label("Tandix", Theme::Strong), Label("Version " + Application::Version(), Theme::Caption)});
    dialog.Add(Row({Picture(StandInPicture::AppIcon).Size(220), names.AlignItems(Align::Start).Gap(4)}).Gap(36));
    dialog.Add(Well({Label("Rate this game"), View<StarRating>()}).Gap(12));
    dialog.Add(Button("Done").Named("store-done").OnTap(&dialog, &SystemDialog::Close));
}

}  // namespace tandix
