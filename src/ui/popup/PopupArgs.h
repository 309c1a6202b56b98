#pragma once

#include <functional>

#include "platform/runtime/Callback.h"

namespace tandix {

class Popup;
class Widget;

/// Makes a popup inside the container.
using PopupTemplate = std::function<Popup&(Widget& container)>;

/// The base of the record that carries a popup's data and callbacks. Each record stands beside its popup and is an
/// aggregate: `Popups().ShowMessagePopup({.Message = "Hi"})`.
struct PopupArgs {
    /// As the show starts.
    Action OnPopupOpen;
    /// After the hide, unless the popup closes with a callback of its own.
    Action OnPopupClose;
    /// Over the whole screen instead of inside the safe area.
    bool IsNewCanvas = false;
    bool ShowWithoutScale = false;
    bool ShowWithoutFade = false;
    /// Hide the active popup on the stack and show this one at once, instead of waiting in the queue.
    bool Stack = false;

    // Set by the entry point.
    PopupTemplate PopupPrefab;
    const std::type_info* RecordType = &typeid(PopupArgs);
};

}  // namespace tandix
