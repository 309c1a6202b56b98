#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

namespace tandix {

/// The engine's hold on loaded assets: the stores that keep them (decoded sounds, item models and icons) and the
/// hand-over of pictures to the graphics device.
namespace Assets {

/// Raised by `UnloadUnused`: each store lets go of what only it still holds. Main thread; handlers end with their
/// owners, which must not be unowned.
Event<>& OnUnloadUnused();
/// Lets every store go of the assets that nothing references any more; ends when they have, within the frame.
Task UnloadUnused();

/// Milliseconds of each drawn frame spent handing new pictures to the graphics device before they are first drawn;
/// the rest go when they are. 2 unless changed.
int UploadBudgetMilliseconds();
void SetUploadBudgetMilliseconds(int milliseconds);

}  // namespace Assets
}  // namespace tandix
