#include <map>
#include <sstream>

#include "core/audio/Sounds.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/support/SupportLogController.h"
#include "drive/Observe.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Files.h"
#include "support/GameTest.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {
namespace {

struct Case {
    const char* name;
    /// Separated by spaces. A capital letter queues that popup's record; "<B" puts it in front, "=B" does so unless it
    /// is waiting, "^B" stacks it, and "~B" bypasses the queue. A step after "!" does not wait for the one before.
    const char* steps;
    const char* active;  // the popups that were active, in turn
    bool backdrop;
};

class PopupQueue : public GameTest, public testing::WithParamInterface<Case> {
protected:
    // The daily reward greets the menu that a scene change opens, beside the records the test queued.
    PopupQueue() { Configure("daily_reward_ab", 1); }

    void Perform(const std::string& step) {
        if (step == "close") return Popups().GetCurrentActivePopup()->ClosePopup();
        if (step == "close-keep-dark") return Popups().GetCurrentActivePopup()->ClosePopup(false);
        if (step == "close-queue-first") return Popups().CloseActiveWithPriorityQueuePopup(true);
        if (step == "close-now") return Popups().CloseActivePopupImmediate();
        if (step == "back") return void(Do("back"));
        if (step == "scene") return Controllers().SceneLoadingController->OpenScene("MenuScene", false);

        if (step == "close-active") return Popups().CloseActivePopup(true);
        if (step == "close-first") return _first->ClosePopup();

        PopupController::Record& record = _records[step.back()];
        if (!record) {
            record = MakePopupRecord(MessagePopupArgs{.Message = {step.back()}}, MakePopupTemplate<MessagePopup>());
        }
        record->Stack = step[0] == '^';
        switch (step[0]) {
            case '<': return Popups().AddPopupToFrontOfQueue(record);
            case '=': return Popups().AddPopupToFrontOfQueueUnique(record);
            case '~': return Popups().ShowPopUpWithoutQueueSystem(record);
            default: Popups().AddPopupToQueue(record);
        }
        if (!_first) _first = Popups().GetCurrentActivePopup();
    }

    /// A letter for the test's own records, "*" for a popup the game opened itself (the menu's arrival after a
    /// scene change), "-" for none. Only the test's records are known to be message popups.
    char Active() const {
        const Popup* popup = Popups().GetCurrentActivePopup();
        if (!popup) return '-';
        for (const auto& [letter, record] : _records) {
            if (record == popup->PropertyArgs) return letter;
        }
        return '*';
    }

private:
    std::map<char, PopupController::Record> _records;
    Handle<Popup> _first;
};

TEST_P(PopupQueue, ShowsThePopupsInOrder) {
    Do("home");
    std::string active;
    const auto settle = [&] {
        Do("wait 0.5");
        if (!active.ends_with(Active())) active += Active();
    };

    std::istringstream steps(GetParam().steps);
    for (std::string step; steps >> step;) {
        const bool isAtOnce = step.starts_with('!');
        if (!isAtOnce) settle();
        Perform(step.substr(isAtOnce ? 1 : 0));
    }
    settle();
    EXPECT_EQ(active.substr(1), GetParam().active);
    EXPECT_EQ(Popups().IsBackdropShown(), GetParam().backdrop);
}

const Case Cases[] = {
    {"FirstInFirstOut", "A B C close back close", "ABC-", false},
    {"TheFrontJumpsTheQueue", "A B <C close close", "ACB", true},
    {"AStackedPopupGivesWayToTheHiddenOne", "A B ^C back back", "ACAB", true},
    {"StackingOnNothingQueues", "^A close", "A-", false},
    {"QueueFirstLeavesTheHiddenOneHidden", "A B ^C close-queue-first close", "ACB-", false},
    {"QueueFirstFallsBackOnTheStack", "A ^B close-queue-first", "ABA", true},
    {"ClosingAtOnceSkipsTheStack", "A ^B close-now", "AB-", false},
    {"TheBackdropCanBeKept", "A close-keep-dark", "A-", true},
    {"StackingOnAClosingPopupQueues", "A close !^B close", "AB-", false},
    {"TwoStackedAtOnceBothShow", "A ^B !^C close close", "ABAC", true},
    {"AWaitingRecordIsNotAddedTwice", "A =B =C =B close close close", "ACB-", false},
    {"APopupOutsideTheQueueIsNeverActive", "~A", "", false},
    {"ASecondCloseJoinsTheFirst", "A B C close !close-active", "AB", true},
    {"AHiddenPopupClosesOnlyItself", "A ^B close-first back", "AB-", false},
    {"APopupCanCloseOnItsWayToTheStack", "A ^B !close-first close", "AB-", false},
    // The new menu shows its own arrival popup, and none of the dropped ones.
    {"ASceneChangeCutsAHideShort", "A B close !scene", "A*", true},
    {"ASceneChangeDropsEverything", "A B ^C scene", "AC*", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, PopupQueue, testing::ValuesIn(Cases), [](const auto& info) { return info.param.name; });

// A popup is active from the moment it is made, so one that its opening asks for waits behind it rather than
// opening over it unseen by the queue.
TEST_F(GameTest, APopupAskedForAsAnotherOpensWaitsForItsClose) {
    Do("home");
    const auto second = MakePopupRecord(MessagePopupArgs{.Message = "second"}, MakePopupTemplate<MessagePopup>());
    const auto first = MakePopupRecord(MessagePopupArgs{.Message = "first"}, MakePopupTemplate<MessagePopup>());
    first->OnPopupOpen = {Unowned, [second] { Popups().AddPopupToQueue(second); }};
    Popups().AddPopupToQueue(first);
    Do("wait 0.5");
    EXPECT_EQ(Popups().GetCurrentActivePopup()->PropertyArgs, first);
    EXPECT_FALSE(IsTextShown("second"));
    Popups().GetCurrentActivePopup()->ClosePopup();
    Do("wait 0.5");
    EXPECT_EQ(Popups().GetCurrentActivePopup()->PropertyArgs, second);
    EXPECT_FALSE(IsTextShown("first"));
}

// A popup grows and fades in and out silently: the only sound is the click of the back key's handler.
TEST_F(GameTest, APopupOpensAndClosesWithoutASoundOfItsOwn) {
    Do("home");
    Audio::ClearHistory();
    Popups().ShowMessagePopup({.Message = "quiet"});
    Do("wait 0.5\nback\nwait 0.5");
    ASSERT_FALSE(Popups().IsPopupActive());
    std::vector<std::string> heard;
    for (const PlayedSound& sound : Audio::History()) {
        if (sound.channel.empty()) heard.push_back(sound.clip);
    }
    EXPECT_THAT(heard, testing::ElementsAre(Sounds::Button));
}

// The record is known by its identity, and the repeat is named by its full type in the support log.
TEST_F(GameTest, AWaitingRecordHandedInAgainIsLoggedOnceByItsType) {
    Do("home");
    Popups().ShowMessagePopup({.Message = "first"});
    const auto record = MakePopupRecord(MessagePopupArgs{.Message = "waits"}, MakePopupTemplate<MessagePopup>());
    Popups().AddPopupToFrontOfQueueUnique(record);
    Popups().AddPopupToFrontOfQueueUnique(record);
    Controllers().SupportLogController->SaveLog();
    const std::string log = Files::Read(SupportLogController::GetProgressDataPath()).value_or("");
    int lines = 0;
    for (size_t at = 0; (at = log.find("popupArgs dublicate popup tandix::MessagePopupArgs", at)) != log.npos; ++at)
        ++lines;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace tandix
