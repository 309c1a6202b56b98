#include "../menu/MenuTest.h"
#include "platform/ui/widgets/TextFieldWidget.h"
#include "player/record/UserController.h"
#include "ui/nickname/NicknamePopup.h"

namespace tandix {
namespace {

using NicknamePopupTest = MenuTest;

// A paste brings several characters in one change, the invalid ones anywhere in it.
TEST_F(NicknamePopupTest, InputLosesItsInvalidCharactersAndKeepsTheRest) {
    GoHome();
    const std::pair<const char*, const char*> inputs[] = {
        {"0/0", "00"},
        {"Ann!", "Ann"},
        {"Zo\xC3\xAB 22", "Zo22"},  // a letter with a mark, and a space
        {"!?", ""},
    };
    for (const auto& [typed, kept] : inputs) {
        Popups().ShowNicknamePopup({});
        Do("until popup NicknamePopup\nwait 0.5\ntap #nickname");
        Do(std::string("clipboard ") + typed + "\nkey paste");
        EXPECT_EQ(Popups().GetCurrentActivePopup()->GetNode().FindInChildren<TextFieldWidget>()->Text(), kept) << typed;
        Popups().CloseActivePopupImmediate();
        Do("wait 0.5");
    }
}

}  // namespace
}  // namespace tandix
