/*
 * Fits the shared starter, end and event UI templates to the sky tower through one traits struct,
 * which gives them the controller, the update event type, the texts and the pictures.
 */
#pragma once

#include "liveops/cyclic/ui/CyclicEventScreens.h"

namespace tandix {

struct StreaksUpdatedEvent;

struct StreakEventScreens {
    static CyclicEventControllerBase& Event();
    using Updated = StreaksUpdatedEvent;
    static constexpr const char* Title = "Sky Tower!";
    static constexpr const char* Description = "Win levels in a row to climb the tower. Every platform holds a reward!";
    static constexpr const char* StarterPicture = "🚀";
    static constexpr const char* EndPicture = "🛸";
};

// These need a matching explicit instantiation in one source file. Files that include the header
// link to those member bodies, so StreaksUpdatedEvent can stay forward declared here.
extern template class CyclicEventStarterPopup<StreakEventScreens>;
extern template class CyclicEventEndPopup<StreakEventScreens>;
extern template class CyclicEventUI<StreakEventScreens>;

class StreakEventStarterPopup final : public CyclicEventStarterPopup<StreakEventScreens> {};
class StreakEventEndPopup final : public CyclicEventEndPopup<StreakEventScreens> {};

class StreakEventUI final : public CyclicEventUI<StreakEventScreens> {
public:
    StreakEventUI();
};

}  // namespace tandix
