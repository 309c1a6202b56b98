#pragma once

#include "core/state/BaseState.h"
#include "platform/runtime/Component.h"

#include <map>
#include <memory>
#include <type_traits>

namespace tandix {

/// A state machine keyed by an enumeration. A subclass fills `_States`, makes one of them current and enters it.
template <class EState>
    requires std::is_enum_v<EState>
class StateManager : public Component {
public:
    /// Needs a current state, and a state under `stateKey`. The current key exits and enters the same state.
    virtual void TransitionToState(EState stateKey) {
        _IsTransitioningState = true;
        _CurrentState->ExitState();
        _CurrentState = _States.at(stateKey).get();
        _CurrentState->EnterState(false);
        _IsTransitioningState = false;
    }

protected:
    StateManager() = default;

    std::map<EState, std::unique_ptr<BaseState<EState>>> _States;
    BaseState<EState>* _CurrentState = nullptr;
    bool _IsTransitioningState = false;
};

}  // namespace tandix
