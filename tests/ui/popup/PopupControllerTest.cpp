#include <sstream>

#include "core/scenes/SceneLoadingController.h"
#include "support/GameTest.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/entry_points/Request.h"

namespace tandix {
namespace {

struct Case {
    const char* name;
    /// Separated by spaces. A capital letter queues that popup; "<B" puts it in front, "^B" stacks it, and "!B" stacks
    /// it without waiting for what came before.
    const char* steps;
    const char* active;  // the popups that were active, in turn
    bool backdrop;
};

class PopupQueue : public GameTest, public testing::WithParamInterface<Case> {
protected:
    void Perform(const std::string& step) {
        if (step == "close") return Popups().GetCurrentActivePopup()->ClosePopup();
        if (step == "close-keep-dark") return Popups().GetCurrentActivePopup()->ClosePopup(false);
        if (step == "close-queue-first") return Popups().CloseActiveWithPriorityQueuePopup(true);
        if (step == "close-now") return Popups().CloseActivePopupImmediate();
        if (step == "back") return void(Do("back"));
        if (step == "scene") return Controllers().SceneLoadingController->OpenScene("MenuScene", false);

        MessagePopupArgs args{.Message = step.substr(step.size() - 1)};
        args.Stack = step[0] == '^' || step[0] == '!';
        const auto record = MakePopupRecord(args, MakePopupTemplate<MessagePopup>());
        step[0] == '<' ? Popups().AddPopupToFrontOfQueue(record) : Popups().AddPopupToQueue(record);
    }

    static char Active() {
        const Popup* popup = Popups().GetCurrentActivePopup();
        return popup ? static_cast<MessagePopupArgs&>(*popup->PropertyArgs).Message[0] : '-';
    }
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
        if (!step.starts_with('!')) settle();
        Perform(step);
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
    {"StackingOnAClosingPopupQueues", "A close !B close", "AB-", false},
    {"TwoStackedAtOnceBothShow", "A ^B !C close close", "ABAC", true},
    {"ASceneChangeDropsEverything", "A B ^C scene", "AC-", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PopupQueue, testing::ValuesIn(Cases), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tandix
