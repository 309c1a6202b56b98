#pragma once

#include "gameplay/item/PairMatchItem.h"

namespace tandix {

/// An item whose two faces are billboards. It is never thrown, and only a match destroys it.
class GadsmeItem : public PairMatchItem {
public:
    GadsmeItem();

    /// Puts it away at its parent's origin, frozen and out of sight, as it was before any level.
    void Park();

    void DestroyPairMatchItem(bool matched, int secondsInLevel) override;
    void ReleasePairMatchItem() override;
    void StartMoveItem(int pairMatchItemLayer) override;
    void StopMoveItem() override;
    void SetVelocity(Vec3 velocity) override;
    float GetMovePositionYOffset() const override { return _movePositionYOffset; }

private:
    void OnCreate() override;
    void AddFace(float yaw, bool& isLoaded);
    void FreezePosition();

    bool _frontContentLoaded = false;
    bool _rearContentLoaded = false;
    bool _contentLoaded = false;
    float _movePositionYOffset = 1;
    TaskHandle _unfreeze;
};

}  // namespace tandix
