#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"

/// Pixels, with the origin at the bottom left.
namespace tandix::Screen {

int Width();
int Height();
Vec2 Size();
/// The part that no notch or system bar covers.
Rect SafeArea();

/// For the host. An empty `safeArea` stands for the whole screen.
void Resize(int width, int height, Rect safeArea = {});
Event<>& OnResized();

/// The fraction of the screen's resolution at which frames are drawn. It changes no coordinate.
float RenderScale();
void SetRenderScale(float scale);

}  // namespace tandix::Screen
