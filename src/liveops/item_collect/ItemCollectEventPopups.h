/*
 * Fits the shared cyclic event screens to the collect event. `ItemCollectEventScreens` gives the
 * templates their controller, update event, texts and pictures, and the final classes are the
 * resulting screens.
 */
#pragma once

#include "liveops/cyclic/ui/CyclicEventScreens.h"

namespace tandix {

struct ItemCollectEventUpdatedEvent;

struct ItemCollectEventScreens {
    static CyclicEventControllerBase& Event();
    using Updated = ItemCollectEventUpdatedEvent;
    static constexpr const char* Title = "Road Trip!";
    static constexpr const char* Description =
        "Match the special item in your levels and drive it down the road for rewards!";
    static constexpr const char* StarterPicture = "🚙";
    static constexpr const char* EndPicture = "🏕️";
};

// Keeps files that include this header from instantiating the templates themselves; the one
// instantiation of each is in `ItemCollectEventScreens.cpp`, and linking depends on it.
extern template class CyclicEventStarterPopup<ItemCollectEventScreens>;
extern template class CyclicEventEndPopup<ItemCollectEventScreens>;
extern template class CyclicEventUI<ItemCollectEventScreens>;

class ItemCollectEventStarterPopup final : public CyclicEventStarterPopup<ItemCollectEventScreens> {};
class ItemCollectEventEndPopup final : public CyclicEventEndPopup<ItemCollectEventScreens> {};

class ItemCollectEventUI final : public CyclicEventUI<ItemCollectEventScreens> {
public:
    ItemCollectEventUI();
};

}  // namespace tandix
