/*
 * Decides which popup is on screen, which ones wait in the queue and which lie hidden on the
 * stack. A request is noted, then either stacked over the active popup or queued; ShowPopup
 * creates, arranges and shows it. A close hides the active popup, and when the hide is over
 * ShowWhatFollows turns to the stack, the queue or the backdrop. During a hide _leavingPopup names
 * the popup on its way out, and _afterLeaving gathers the callbacks to run once that is settled.
 */
#include "ui/popup/PopupController.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/support/SupportLogController.h"
#include "platform/runtime/TypeName.h"
#include "platform/ui/Ui.h"
#include "ui/popup/CanvasRendererController.h"
#include "ui/popup/Popup.h"

namespace tandix {
namespace {

constexpr const char* LogName = "PopupController";

bool IsSceneFadingToDark() {
    const SceneLoadingController* scenes = Controllers().SceneLoadingController;
    return scenes && scenes->IsFadingToDark();
}

}  // namespace

PopupController& Popups() {
    return *Controllers().PopupController;
}

void PopupController::OnCreate() {
    Canvas* canvas = Canvas::Create(GetNode(), CanvasLayer::Popups);
    canvas->Add(Dimmer().Hidden().Bind(_darkImage));
    _safeArea = canvas->SafeArea();
    Canvas* newCanvas = Canvas::Create(GetNode(), CanvasLayer::Popups + 1, "NewUICanvas");
    _newUICanvas = newCanvas;
    // The list runs back to front: in overlay mode the first canvas gets order 100 and the second
    // 101, so popups with IsNewCanvas lie over those in the safe area.
    _canvasRendererController = GetNode().Add<CanvasRendererController>(std::vector<Handle<Canvas>>{canvas, newCanvas});
}

void PopupController::AddPopupToQueue(Record popupArgs) {
    // Noted before the record goes either way, so that CollectRequests sees stacked and queued
    // requests alike.
    NoteRequest(popupArgs);
    if (TryStack(popupArgs)) return;
    _popupQueue.push_back(std::move(popupArgs));
    ShowPopupFromQueue();
}

void PopupController::AddPopupToFrontOfQueue(Record popupArgs) {
    NoteRequest(popupArgs);
    if (TryStack(popupArgs)) return;
    _popupQueue.push_front(std::move(popupArgs));
    ShowPopupFromQueue();
}

void PopupController::AddPopupToFrontOfQueueUnique(Record popupArgs) {
    NoteRequest(popupArgs);
    if (TryStack(popupArgs)) return;
    // Records are compared by pointer, so only the very same record counts as a duplicate, not one
    // with equal contents. It then keeps its present place in the queue.
    if (std::ranges::count(_popupQueue, popupArgs) > 0) {
        if (SupportLogController* supportLog = Controllers().SupportLogController)
            supportLog->Log("popupArgs dublicate popup " + QualifiedTypeName(*popupArgs->RecordType), LogName);
    } else {
        _popupQueue.push_front(std::move(popupArgs));
    }
    ShowPopupFromQueue();
}

void PopupController::ShowPopUpWithoutQueueSystem(const Record& popupArgs) {
    // The popup is only made and arranged: it does not become the active one, and no request is
    // noted.
    CreatePopup(popupArgs).ArrangePopupInternal(popupArgs);
}

// A popup that is already on its way out cannot be stacked on: the record then waits in the queue.
bool PopupController::TryStack(const Record& popupArgs) {
    if (!popupArgs->Stack || !IsPopupActive() || _leavingPopup) return false;
    AddPopupToStack(*_activePopup, popupArgs);
    return true;
}

void PopupController::AddPopupToStack(Popup& popup, const Record& stacked) {
    // The popup goes on the stack before its hide is over, and stays the active one until the
    // stacked popup replaces it.
    _popupStack.emplace_back(popup);
    _leavingPopup = popup;
    const auto showStacked = [this, hidden = _leavingPopup, stacked] {
        // Does nothing if _leavingPopup has moved on from the popup this hide was started for.
        if (_leavingPopup != hidden) return;
        _leavingPopup = nullptr;
        // Taken out first, so that a close made while the stacked popup opens gathers in a new
        // list and waits for its own hide.
        const std::vector<Action> closes = std::exchange(_afterLeaving, {});
        ShowPopup(stacked);
        for (const Action& onComplete : closes) onComplete();
    };
    popup.Hide({this, showStacked}, false);
}

Popup& PopupController::CreatePopup(const Record& popupArgs) {
    return popupArgs->PopupPrefab(popupArgs->IsNewCanvas ? *_newUICanvas : *_safeArea);
}

void PopupController::ShowPopup(const Record& popupArgs) {
    SetBackdrop(true);
    Popup& popup = CreatePopup(popupArgs);
    // Active from the start, so that a popup which closes, or asks for another, while it opens is dealt with in turn.
    _activePopup = popup;
    popup.ArrangePopupInternal(popupArgs);
    // While being arranged a popup may close itself or stack another over it. Show would then kill
    // the fade whose end drives that hide, and its callbacks would not run.
    if (_activePopup != &popup || _leavingPopup) return;
    if (!popupArgs->ShowWithoutScale) popup.SetScale(0);
    popup.Show();
    popupArgs->OnPopupOpen();
}

void PopupController::ShowPopupFromQueue() {
    if (!IsPopupQueueAppropriateToShow()) return;
    // Taken off the queue before it is shown, since the popup may ask for others while it opens.
    const Record next = std::move(_popupQueue.front());
    _popupQueue.pop_front();
    ShowPopup(next);
}

void PopupController::ShowPopupFromStack() {
    _activePopup = _popupStack.back();
    _popupStack.pop_back();
    // The popup is the same object as before, so it keeps its state: it is neither arranged again
    // nor is OnPopupOpen run.
    _activePopup->ShowFromHidden();
}

void PopupController::CloseActivePopup(bool closeDark, Action onComplete) {
    Close(Next::StackFirst, closeDark, std::move(onComplete));
}

void PopupController::CloseActiveWithPriorityQueuePopup(bool closeDark, Action onComplete) {
    Close(Next::QueueFirst, closeDark, std::move(onComplete));
}

void PopupController::ClosePopup(Popup& popup, bool closeDark, Action onComplete) {
    // A popup on the stack is already hidden or hiding, so it goes without disturbing what is on
    // screen.
    const bool isOnStack = std::erase(_popupStack, &popup) > 0;
    if (!isOnStack) return CloseActivePopup(closeDark, std::move(onComplete));

    const auto remove = [popup = Handle<Popup>(popup), onComplete] {
        onComplete();
        if (popup) popup->Remove();
    };
    // If A is closed while hiding for a stacked B, the hide still has to finish to bring B up. A's
    // callback and removal therefore wait until B is shown.
    if (_leavingPopup == &popup) {
        _afterLeaving.emplace_back(this, remove);
    } else {
        remove();
    }
}

void PopupController::Close(Next next, bool closeDark, Action onComplete) {
    if (!IsPopupActive()) return onComplete();
    // Added before the check, so a second close during the same hide still gets its callback,
    // while the first one's choice of what follows stands.
    _afterLeaving.push_back(std::move(onComplete));
    if (_leavingPopup) return;

    // Set before Hide, because without a fade Hide runs the callback below at once.
    _leavingPopup = _activePopup;
    const auto finish = [this, closing = _leavingPopup, next, closeDark] {
        if (_leavingPopup != closing) return;
        _activePopup = _leavingPopup = nullptr;
        const std::vector<Action> closes = std::exchange(_afterLeaving, {});
        // What follows is shown before the callbacks run, so a popup that a callback asks for
        // comes after one already waiting. The closing popup still exists here, as Hide removes it
        // afterwards.
        ShowWhatFollows(next, closing->PropertyArgs->Stack, closeDark);
        for (const Action& close : closes) close();
    };
    _activePopup->Hide({this, finish}, true);
}

void PopupController::ShowWhatFollows(Next next, bool wasStacked, bool closeDark) {
    // Popups destroyed while they were hidden leave null handles, which must not be brought back.
    std::erase(_popupStack, nullptr);
    const bool canUnstack = wasStacked && !_popupStack.empty();
    // Say A lies on the stack, Q waits in the queue and a stacked popup closes: StackFirst brings
    // A back, QueueFirst shows Q and leaves A on the stack. A closing popup that was not stacked
    // leaves the stack alone.
    if (canUnstack && (next == Next::StackFirst || _popupQueue.empty())) {
        ShowPopupFromStack();
    } else if (!_popupQueue.empty()) {
        ShowPopupFromQueue();
    } else if (closeDark && !IsSceneFadingToDark()) {
        SetBackdrop(false);
    }
}

void PopupController::CloseActivePopupImmediate(Action onComplete) {
    if (_activePopup) _activePopup->Remove();
    _activePopup = _leavingPopup = nullptr;
    // Callbacks gathered for a hide under way are dropped without being run; only the one passed
    // in here runs, after the next popup is up.
    _afterLeaving.clear();
    ShowWhatFollows(Next::QueueFirst, false, true);
    onComplete();
}

void PopupController::ClearPopupQueueAndStack() {
    _popupQueue.clear();
    for (Popup* hidden : std::exchange(_popupStack, {})) {
        // A popup that is hiding for a stacked one is both active and on the stack, and this loop
        // spares it.
        if (hidden && hidden != _activePopup) hidden->Remove();
    }
}

std::vector<PopupController::Record> PopupController::CollectRequests(const std::function<void()>& request) {
    std::vector<Record> requests;
    // The previous list is kept and put back, so calls can nest: the outer one also receives what
    // the inner one collected. Only requests made before the function returns are seen.
    std::vector<Record>* const outer = std::exchange(_collectedRequests, &requests);
    request();
    _collectedRequests = outer;
    if (outer) outer->insert(outer->end(), requests.begin(), requests.end());
    return requests;
}

void PopupController::NoteRequest(const Record& popupArgs) {
    if (_collectedRequests && std::ranges::count(*_collectedRequests, popupArgs) == 0)
        _collectedRequests->push_back(popupArgs);
}

bool PopupController::IsPending(const Record& popupArgs) const {
    // Matched by record pointer. A closing popup counts as pending until its hide is over.
    const auto shows = [&](const Handle<Popup>& popup) { return popup && popup->PropertyArgs == popupArgs; };
    return std::ranges::count(_popupQueue, popupArgs) > 0 || shows(_activePopup) || shows(_leavingPopup) ||
           std::ranges::any_of(_popupStack, shows);
}

void PopupController::SetFeatureTemplate(const std::string& popupClass, PopupTemplate popupTemplate) {
    // An empty template takes the class's entry away.
    if (!popupTemplate) return void(_featureTemplates.erase(popupClass));
    _featureTemplates[popupClass] = std::move(popupTemplate);
}

void PopupController::SetFeatureView(const std::string& viewClass, ViewTemplate viewTemplate) {
    _featureViews[viewClass] = std::move(viewTemplate);
}

// The view is made with the setting of its first showing, and keeps it.
void PopupController::ShowFeatureView(const std::string& viewClass, int setting) {
    Handle<Widget>& view = _featureViewObjects[viewClass];
    // Empty on the first showing, and again if the view has since been destroyed; it is then made
    // anew.
    if (!view) {
        const auto found = _featureViews.find(viewClass);
        if (found == _featureViews.end()) return;
        view = found->second(*_newUICanvas, setting);
    }
    view->SetVisible(true);
    _newUICanvas->Attach(*view);
}

void PopupController::HideFeatureView(const std::string& viewClass) {
    // The handle can be empty: ShowFeatureView leaves such an entry for a class without a
    // template.
    if (const auto found = _featureViewObjects.find(viewClass); found != _featureViewObjects.end() && found->second)
        found->second->SetVisible(false);
}

void PopupController::ReplaceActivePopupAndComeBack(Record popupArgs) {
    if (!IsPopupActive()) return AddPopupToQueue(std::move(popupArgs));
    // Only the record outlives the removal, so the popup comes back as a new one built from it.
    // With an empty queue and no Stack flags the queue becomes new, old: the new one shows at once
    // and the old one after it.
    Record replaced = _activePopup->PropertyArgs;
    AddPopupToQueue(std::move(popupArgs));
    AddPopupToQueue(std::move(replaced));
    CloseActivePopupImmediate();
}

void PopupController::SetBackdrop(bool shown) {
    _darkImage->SetVisible(shown);
}

bool PopupController::IsBackdropShown() const {
    return _darkImage->IsVisible();
}

void PopupController::CrashlyticsLog(const std::string& message) {
    const ControllerManager* registry = ControllerManager::Instance();
    // Without a registry or analytics controller the message is dropped.
    if (registry && registry->AnalyticsController) registry->AnalyticsController->CrashlyticsLog(message);
}

void PopupController::LogRequest(const std::string& breadcrumb, const std::string& supportLine) {
    CrashlyticsLog(breadcrumb);
    Controllers().SupportLogController->Log(supportLine, LogName);
}

}  // namespace tandix
