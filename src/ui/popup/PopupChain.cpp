/*
 * Walks the rows of a chain in order, opening those that are due and waiting until their popups
 * have closed and the holds are released. The visit carries what earlier rows opened, which the
 * tests of later rows can ask about.
 */
#include "ui/popup/PopupChain.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// Ends at the end of the frame in which the last of them closed, so that the next row's popup takes the backdrop
/// over before a frame is drawn without it.
Task WaitForClose(std::vector<PopupController::Record> requests, std::shared_ptr<int> holds) {
    const auto isPending = [](const PopupController::Record& record) { return Popups().IsPending(record); };
    while (*holds > 0 || std::ranges::any_of(requests, isPending)) co_await EndOfFrame();
}

bool IsLeavingScene() {
    return Controllers().SceneLoadingController->IsChangingScene();
}

}  // namespace

bool PopupChainVisit::HasOpened(std::string_view popup) const {
    return std::ranges::find(_opened, popup) != _opened.end();
}

Action PopupChainVisit::Hold() {
    ++*_holds;
    _held = true;
    // The action owns the counter jointly with the visit, so it may outlive the chain. Its copies
    // share one flag, so a second run does not count down again.
    return {Unowned, [holds = _holds, isReleased = std::make_shared<bool>(false)] {
                if (!std::exchange(*isReleased, true)) --*holds;
            }};
}

Task RunPopupChain(PopupChain steps) {
    PopupChainVisit visit;
    bool hasEnded = false;
    for (PopupChainStep& step : steps) {
        if (hasEnded && !step.EvenAfterEnd) continue;
        if (!step.Group.empty() && std::ranges::find(visit._usedGroups, step.Group) != visit._usedGroups.end())
            continue;
        if ((step.OnlyIfFirst && visit.HasOpenedAny()) || (step.IsDue && !step.IsDue(visit))) {
            if (step.OrElse) step.OrElse();
            continue;
        }
        // A row uses up its group by being due, even if its opener then asks for nothing.
        if (!step.Group.empty()) visit._usedGroups.push_back(step.Group);
        hasEnded = hasEnded || step.EndsVisit;

        visit._held = false;
        const std::vector<PopupController::Record> requests = Popups().CollectRequests([&] { step.Open(visit); });
        // The flag, not the counter, is asked, since a hold may already be released by now. A row
        // passed over here does not count as opened for OnlyIfFirst.
        if (requests.empty() && !visit._held) continue;
        visit._opened.push_back(step.Popup);
        co_await WaitForClose(requests, visit._holds);
        if (IsLeavingScene()) co_return;
    }
}

}  // namespace tandix
