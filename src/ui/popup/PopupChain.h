#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Task.h"

namespace tandix {

class PopupChainVisit;

/// One row of a chain of popups that open by themselves one after another: on arrival in the menu, after a win,
/// after a loss. A row is a due-test and an opener; the chain asks the test only when it reaches the row, so each
/// test sees what the popups before it changed.
///
/// A feature plugs its popup into its row by answering the row's test and opener, which already ask the feature's
/// controller (`ShouldShowWheelOfFortunePopupAutomatic`, `ShowWheelOfFortunePopupAutomatic`...); until the feature
/// exists its controller answers "not due" and the row is passed over.
struct PopupChainStep {
    /// What the row shows, by the popup's (or view's) class name. `PopupChainVisit::HasOpened` asks for it.
    std::string Popup;
    /// Empty means always due.
    std::function<bool(const PopupChainVisit&)> IsDue;
    /// Asks for its popups through the entry points, or takes `PopupChainVisit::Hold` for a view outside the
    /// queue. The chain goes on once every popup asked for here has closed and every hold is released. An opener
    /// may ask for nothing, for a feature that turns out to have nothing to show.
    std::function<void(PopupChainVisit&)> Open;
    /// Of the rows that share a group, only the first that is due opens: "at most one of these".
    std::string_view Group = {};
    /// Once this row is due, no other popup on this visit, but the rows marked `EvenAfterEnd`.
    bool EndsVisit = false;
    bool EvenAfterEnd = false;
    /// Not due once an earlier row opened something on this visit, for a feature that declines while another
    /// popup is up.
    bool OnlyIfFirst = false;
    /// Runs when the row is reached and not due.
    std::function<void()> OrElse = {};
};

using PopupChain = std::vector<PopupChainStep>;

/// What a chain has done so far on this visit.
class PopupChainVisit {
public:
    /// Whether that row was due and asked for a popup (or took a hold) on this visit.
    bool HasOpened(std::string_view popup) const;
    bool HasOpenedAny() const { return !_opened.empty(); }
    /// In the order they opened.
    const std::vector<std::string>& Opened() const { return _opened; }

    /// Makes the chain also wait until the action runs, for a view that is not a popup or a decision that outlives
    /// one popup. Safe to run after the chain has ended, and more than once.
    Action Hold();

private:
    friend Task RunPopupChain(PopupChain steps);

    std::vector<std::string> _opened;
    std::vector<std::string_view> _usedGroups;
    std::shared_ptr<int> _holds = std::make_shared<int>(0);
    bool _held = false;  // by the row being opened
};

/// Runs the rows in order, each at most once, and waits for the popups of each row to close before it asks the
/// next. It stops when the scene changes. Start it on the component whose scene it belongs to.
Task RunPopupChain(PopupChain steps);

}  // namespace tandix
