#include "local/sdk/SignInScreen.h"

#include "local/backend/IdentityProtocol.h"
#include "local/sdk/SystemDialog.h"

namespace tandix {
namespace {

constexpr const char* Faces[] = {"🦊", "🐼", "🐸"};
static_assert(std::size(Faces) == std::size(identity::Profiles));

}  // namespace

void ShowSignInScreen(const std::string& title, Callback<const std::string&> onChosen) {
    SystemDialog* dialog = &SystemDialog::Show(title);
    dialog->OnDismissed = {dialog, [onChosen] { onChosen(""); }};
    dialog->Add(Label("Who is signing in?", Theme::Strong));
    for (std::size_t i = 0; i < std::size(Faces); ++i) {
        const std::string profile(identity::Profiles[i]);
        const auto choose = [dialog, onChosen, profile] {
            dialog->Close();
            onChosen(profile);
        };
        const UiList row = {
            Picture(Faces[i]).Size(110),
            Label(profile, Theme::Strong).AlignLeft().Grow(),
            Button("Sign In").Compact().Named("profile_" + profile).OnTap(dialog, choose),
        };
        dialog->Add(Card(row).Horizontal().FillWidth());
    }
}

}  // namespace tandix
