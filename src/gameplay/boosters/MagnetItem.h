#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// The horseshoe magnet that flies over the tray.
class MagnetItem : public Component {
public:
    // Where the two items of a pair stick.
    Node* LeftCollectTransform = nullptr;
    Node* RightCollectTransform = nullptr;
    Node* CollectItemsParentTransform = nullptr;

private:
    void OnAttached() override;
};

}  // namespace tandix
