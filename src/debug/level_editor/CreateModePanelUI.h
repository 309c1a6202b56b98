#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

enum class BlockType : int;
class CreateItem;

/// The level editor's create mode: a row of block kinds, one of which may be picked to place. A second tap on the
/// picked kind puts it down again.
class CreateModePanelUI : public Widget {
public:
    CreateItem* CurrentSelectedCreateItem() const { return _currentSelectedCreateItem.Get(); }
    void SetCurrentSelectedCreateItem(CreateItem* item);
    /// Set in the editor; the selection starts empty regardless.
    CreateItem* _defaultSelectedCreateItem = nullptr;
    Widget* SelectFrame() const { return _createItemSelectRectTransform; }

protected:
    void OnCreate() override;
    void OnStart() override { SetCurrentSelectedCreateItem(nullptr); }

private:
    Handle<CreateItem> _currentSelectedCreateItem;
    Widget* _createItemSelectRectTransform = nullptr;
};

/// One button of the create-mode panel: the kind of block it places.
class CreateItem : public Widget {
public:
    explicit CreateItem(tandix::BlockType type) : BlockType(type) {}

    tandix::BlockType BlockType;  // set in the editor
    void OnCreateItemSelect();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CreateModePanelUI* _createModePanelUI = nullptr;
};

}  // namespace tandix
