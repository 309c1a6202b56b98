#pragma once

#include "liveops/cyclic/ui/CyclicEventScreens.h"

namespace tandix {

struct SagaMapEventUpdatedEvent;

struct SagaMapEventScreens {
    static CyclicEventControllerBase& Event();
    using Updated = SagaMapEventUpdatedEvent;
    static constexpr const char* Title = "Field Day";
    static constexpr const char* Description =
        "Collect items in your levels to pay for the stages of the map. Every stage holds a reward!";
    static constexpr const char* StarterPicture = "🗺️";
    static constexpr const char* EndPicture = "🏆";
};

extern template class CyclicEventStarterPopup<SagaMapEventScreens>;
extern template class CyclicEventEndPopup<SagaMapEventScreens>;
extern template class CyclicEventUI<SagaMapEventScreens>;

class SagaMapEventStarterPopup final : public CyclicEventStarterPopup<SagaMapEventScreens> {};
class SagaMapEventEndPopup final : public CyclicEventEndPopup<SagaMapEventScreens> {};

/// The saga map's menu button. It also collects the items teammates gave while the player was away each time it
/// starts listening.
class SagaMapEventUI final : public CyclicEventUI<SagaMapEventScreens> {
public:
    SagaMapEventUI();

protected:
    void SubscribeToEvents() override;
};

}  // namespace tandix
