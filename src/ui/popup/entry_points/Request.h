/*
 * Builds the queue entry for a popup class: a template that creates the view once it is given a
 * container, and a shared record that carries this template along with the arguments.
 */
#pragma once

#include "platform/ui/Builder.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"

namespace tandix {

template <class PopupClass, class... ConstructorArgs>
PopupTemplate MakePopupTemplate(ConstructorArgs... constructorArgs) {
    // Captures by value, since the template can be called after these parameters are gone.
    return [=](Widget& container) -> Popup& { return *container.Add(View<PopupClass>(constructorArgs...).Fill()); };
}

template <class ArgsRecord>
PopupController::Record MakePopupRecord(ArgsRecord args, PopupTemplate popupTemplate) {
    args.PopupPrefab = std::move(popupTemplate);
    // This is the static type, so a record passed as its base would be tagged as the base.
    args.RecordType = &typeid(ArgsRecord);
    return std::make_shared<ArgsRecord>(std::move(args));
}

template <class PopupClass, class ArgsRecord, class... ConstructorArgs>
void PopupController::Request(const std::string& logLine, ArgsRecord args, ConstructorArgs... constructorArgs) {
    LogRequest(logLine, logLine);
    AddPopupToQueue(MakePopupRecord(std::move(args), MakePopupTemplate<PopupClass>(constructorArgs...)));
}

}  // namespace tandix
