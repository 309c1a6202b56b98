#pragma once

#include <type_traits>

namespace tandix {

/// One state of a StateManager.
template <class EState>
    requires std::is_enum_v<EState>
class BaseState {
public:
    explicit BaseState(EState key) : _stateKey(key) {}
    virtual ~BaseState() = default;

    EState StateKey() const { return _stateKey; }

    /// `isGameStart` is true for the state restored at start-up and false after a transition.
    virtual void EnterState(bool isGameStart) = 0;
    virtual void ExitState() = 0;
    virtual void UpdateState() = 0;
    virtual EState GetNextState() = 0;

    int EndTimeStamp = 0;  // server UTC, unix seconds

protected:
    EState _stateKey;
};

}  // namespace tandix
