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

    /// Hums and draws waves in to its poles.
    void SetPulling(bool isPulling);

private:
    void OnAttached() override;
    void OnUpdate() override;

    Node* _model = nullptr;
    bool _isPulling = false;
};

}  // namespace tandix
