#include "../menu/MenuTest.h"
#include "platform/ui/widgets/TextFieldWidget.h"
#include "player/record/UserController.h"
#include "ui/nickname/NicknamePopup.h"

namespace tandix {
namespace {

using NicknamePopupTest = MenuTest;

// A change that ends in an invalid character loses that one; one inside a paste stays, and Done refuses the name.
TEST_F(NicknamePopupTest, TypingLosesATrailingInvalidCharacterAndDoneChecksTheRest) {
    GoHome();
    const std::string before = Player().GetNickname();
    struct Case {
        const char* input;  // a paste, keys typed one by one, or nothing
        const char* kept;
        const char* toast;  // at Done, or none when the name is sent
    };
    const Case cases[] = {
        {"paste 0/0", "0/", "At least 3 character needed!"},
        {"paste ab cd", "ab c", "Invalid character!"},
        {"paste Jo!", "Jo", "At least 3 character needed!"},
        {"paste Zo\xC3\xAB", "Zo", "At least 3 character needed!"},  // a letter with a mark
        {"paste !?", "!", "At least 3 character needed!"},
        {"", "", "Nickname cannot be empty!"},
        {"type Ann!", "Ann", nullptr},  // last: the next popup would start with the name
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.input);
        Popups().ShowNicknamePopup({});
        Do("until popup NicknamePopup\nwait 0.5\ntap #nickname");
        const std::string input = test.input;
        if (input.starts_with("paste ")) {
            Do("clipboard " + input.substr(6) + "\nkey paste");
        } else if (!input.empty()) {
            Do(input);
        }
        EXPECT_EQ(Popups().GetCurrentActivePopup()->GetNode().FindInChildren<TextFieldWidget>()->Text(), test.kept);
        Do("tap #done\nwait 1");
        if (test.toast) {
            EXPECT_TRUE(Shows(test.toast));
            EXPECT_EQ(Player().GetNickname(), before);
            Popups().CloseActivePopupImmediate();
        } else {
            EXPECT_EQ(Player().GetNickname(), test.kept);
        }
        Do("wait 3.5");
    }
}

}  // namespace
}  // namespace tandix
