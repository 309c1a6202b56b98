/*
 * Lets one block kind be picked at a time and marks it with a single frame widget that moves
 * between the items. A tap on an item finds the panel above it and passes the item on; the panel
 * then changes the selection and reattaches the frame.
 */
#include "debug/level_editor/CreateModePanelUI.h"

#include "platform/ui/Builder.h"

namespace tandix {

void CreateModePanelUI::OnCreate() {
    _createItemSelectRectTransform = Add(View<Widget>());
    _createItemSelectRectTransform->SetWidgetName("SelectFrame");
    _createItemSelectRectTransform->SetVisible(false);
}

void CreateModePanelUI::SetCurrentSelectedCreateItem(CreateItem* item) {
    Widget* frame = _createItemSelectRectTransform;
    CreateItem* current = _currentSelectedCreateItem.Get();
    if (current && frame) {
        frame->SetVisible(false);
        // The frame returns to the panel first, so it does not stay under an item that is no
        // longer picked.
        Attach(*frame);
    }
    // With A picked, passing A clears the selection and passing B picks B; null also clears it.
    _currentSelectedCreateItem = item == current ? nullptr : item;
    CreateItem* chosen = _currentSelectedCreateItem.Get();
    if (chosen && frame) {
        chosen->Attach(*frame);
        frame->FillParent();
        frame->SetVisible(true);
    }
}

void CreateItem::OnCreate() {
    Widget* parent = ParentWidget();
    _createModePanelUI = parent ? parent->GetNode().FindInParents<CreateModePanelUI>() : nullptr;
}

void CreateItem::OnEnable() {
    SetOnTap({this, &CreateItem::OnCreateItemSelect});
}

void CreateItem::OnDisable() {
    SetOnTap({});
}

void CreateItem::OnCreateItemSelect() {
    // Searches again if no panel was found at creation, as when the item was attached later.
    if (!_createModePanelUI) {
        Widget* parent = ParentWidget();
        _createModePanelUI = parent ? parent->GetNode().FindInParents<CreateModePanelUI>() : nullptr;
    }
    if (_createModePanelUI) _createModePanelUI->SetCurrentSelectedCreateItem(this);
}

}  // namespace tandix
