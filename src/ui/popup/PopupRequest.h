/*
 * Turns a typed argument record into a popup request: the record receives a template that can
 * build its popup and a note of its own type, then travels on as a shared `Record`. `Request` is
 * for popups whose class the entry point names itself, while `RequestFeature` looks the template
 * up by class name at run time and may find none.
 */
#pragma once

#include "platform/ui/Builder.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"

namespace tandix {

/// A record that a feature's template fills in later, held where the queue can find it again.
template <class ArgsRecord>
std::shared_ptr<ArgsRecord> Share(ArgsRecord args) {
    return std::make_shared<ArgsRecord>(std::move(args));
}

template <class PopupClass, class... ConstructorArgs>
PopupTemplate MakePopupTemplate(ConstructorArgs... constructorArgs) {
    // Captures the constructor arguments by copy, because the template may run long after the
    // entry point has returned.
    return [=](Widget& container) -> Popup& { return *container.Add(View<PopupClass>(constructorArgs...).Fill()); };
}

template <class ArgsRecord>
PopupController::Record MakePopupRecord(ArgsRecord args, PopupTemplate popupTemplate) {
    args.PopupPrefab = std::move(popupTemplate);
    args.RecordType = &typeid(ArgsRecord);
    // Allocated as `ArgsRecord`, since copying into a plain `PopupArgs` would slice off the
    // derived fields.
    return std::make_shared<ArgsRecord>(std::move(args));
}

/// Keeps the record itself, so that the queue can find it again.
template <class ArgsRecord>
std::shared_ptr<ArgsRecord> MakePopupRecord(std::shared_ptr<ArgsRecord> args, PopupTemplate popupTemplate) {
    // Writes into the caller's own object, so a record requested twice is still one record.
    args->PopupPrefab = std::move(popupTemplate);
    args->RecordType = &typeid(ArgsRecord);
    return args;
}

template <class ArgsRecord>
void PopupController::RequestFeature(const std::string& popupClass, const std::string& breadcrumb,
                                     const std::string& supportLine, std::shared_ptr<ArgsRecord> args, QueueMode mode) {
    LogRequest(breadcrumb, supportLine);
    const auto found = _featureTemplates.find(popupClass);
    // With no template nothing is queued and the close runs at once; `args` is dereferenced, so it
    // must not be null.
    if (found == _featureTemplates.end()) return args->OnPopupClose();

    // The template is copied, so setting another one later leaves this record as it is.
    Record record = MakePopupRecord(std::move(args), found->second);
    switch (mode) {
        case QueueMode::Back: return AddPopupToQueue(std::move(record));
        case QueueMode::Front: return AddPopupToFrontOfQueue(std::move(record));
        case QueueMode::FrontUnique: return AddPopupToFrontOfQueueUnique(std::move(record));
        case QueueMode::WithoutQueue: return ShowPopUpWithoutQueueSystem(record);
        case QueueMode::ReplaceAndComeBack: return ReplaceActivePopupAndComeBack(std::move(record));
    }
}

template <class PopupClass, class ArgsRecord, class... ConstructorArgs>
void PopupController::Request(const std::string& logLine, ArgsRecord args, ConstructorArgs... constructorArgs) {
    LogRequest(logLine, logLine);
    AddPopupToQueue(MakePopupRecord(std::move(args), MakePopupTemplate<PopupClass>(constructorArgs...)));
}

}  // namespace tandix
