#include "local/sdk/SignInScreen.h"

#include "local/backend/IdentityProtocol.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr const char* Faces[] = {"🦊", "🐼", "🐸"};
static_assert(std::size(Faces) == std::size(identity::Profiles));

class SignInScreen : public Widget {
public:
    SignInScreen(std::string title, Callback<const std::string&> onChosen)
        : _title(std::move(title)), _onChosen(std::move(onChosen)) {}

private:
    void BuildLayout() override {
        UiList content = {Label("Who is signing in?", Theme::Strong)};
        for (std::size_t i = 0; i < std::size(Faces); ++i) {
            content.push_back(ProfileRow(std::string(identity::Profiles[i]), Faces[i]));
        }
        content.push_back(Label("These profiles are made up. No data leaves this machine.", Theme::Caption));
        content.push_back(Button("Cancel", Theme::Secondary).Named("cancel").OnTap(this, [this] { Choose(""); }));
        Add(Dimmer());
        Add(Dialog(_title, content));
    }

    void OnCreate() override {
        Application::Frame().OnBegin.Add(this, [this] {
            if (Input::TakeKey(Key::Back)) Choose("");
        });
    }

    Ui ProfileRow(const std::string& profile, const char* face) {
        const UiList row = {
            Picture(face).Size(110),
            Label(profile, Theme::Strong).AlignLeft().Grow(),
            Button("Sign In").Compact().Named("profile_" + profile).OnTap(this, [this, profile] { Choose(profile); }),
        };
        return Card(row).Horizontal().FillWidth();
    }

    void Choose(const std::string& profile) {
        GetCanvas()->Remove();
        std::exchange(_onChosen, {})(profile);
    }

    std::string _title;
    Callback<const std::string&> _onChosen;
};

}  // namespace

void ShowSignInScreen(const std::string& title, Callback<const std::string&> onChosen) {
    Canvas::Create(Scenes::Root(), CanvasLayer::System)->Add(View<SignInScreen>(title, std::move(onChosen)).Fill());
}

}  // namespace tandix
