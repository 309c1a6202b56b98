#pragma once

#include "platform/runtime/Component.h"

// Components that fit their node to the shape of the screen, once.

namespace tandix {

class Widget;

/// Keeps the width that its node's orthographic camera sees.
class OrthographicCameraScaler : public Component {
public:
    OrthographicCameraScaler(float scaleMultiplier, bool scaleOnlyUltraWide)
        : _scaleMultiplier(scaleMultiplier), _scaleOnlyUltraWide(scaleOnlyUltraWide) {}

private:
    void OnCreate() override;

    float _scaleMultiplier;
    bool _scaleOnlyUltraWide;
};

/// Keeps the horizontal field of view of its node's perspective camera.
class PerspectiveCameraScaler : public Component {
public:
    PerspectiveCameraScaler(float horizontalFOV, bool scaleOnlyUltraWide)
        : _horizontalFOV(horizontalFOV), _scaleOnlyUltraWide(scaleOnlyUltraWide) {}

    /// In degrees.
    static float CalculateVerticalPerspectiveCameraFOV(float horizontalFOV, float aspectRatio);

private:
    void OnCreate() override;

    float _horizontalFOV;
    bool _scaleOnlyUltraWide;
};

/// On an ultra-wide screen, scales its node's widget so that it is laid out for another reference resolution.
class UltraWideScreenScaler : public Component {
public:
    explicit UltraWideScreenScaler(Vec2 referenceResolution) : _referenceResolution(referenceResolution) {}

private:
    void OnCreate() override;

    Vec2 _referenceResolution;
};

/// Hands the size of its node's widget to a box collider, once the layout has settled.
class SetBoxColliderSizeToRectSize : public Component {
public:
    explicit SetBoxColliderSizeToRectSize(Callback<Vec2> resizeCollider) : _resizeCollider(std::move(resizeCollider)) {}

private:
    void OnStart() override;

    Callback<Vec2> _resizeCollider;
};

/// Makes its node's widget as wide as the target, or else as its parent.
class ResetRecttransformParentWidth : public Component {
public:
    explicit ResetRecttransformParentWidth(Handle<Widget> targetRect = {}) : _targetRect(std::move(targetRect)) {}

private:
    void OnCreate() override;

    Handle<Widget> _targetRect;
};

}  // namespace tandix
