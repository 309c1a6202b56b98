#pragma once

#include <string>

#include "core/events/Observable.h"
#include "platform/runtime/Component.h"

namespace tandix {

struct WaitingHelpDTO;

/// Reads and changes the lives. It keeps no count: everything follows from the server clock and two moments in the
/// player record, when the lives are full again and when infinite lives end. Durations are seconds.
class LifeController : public Component {
public:
    static constexpr int CalculateUnitFillTimestamp() { return 30 * 60; }

    /// How long one life takes to refill.
    int TimestampUnitFill = CalculateUnitFillTimestamp();

    /// Whether the player holds the premium pass. The pass answers it, and fills the lives when it is bought and
    /// when its season ends; it is joined to this controller as the controllers are wired.
    Observable<bool> HasPremiumPass{ObserverType::Callback};

    /// 5, or 8 with the premium pass.
    int MaxLife() const;
    bool IsLifeInfinite() const;
    bool IsLifeFull() const { return GetCurrentLife() >= MaxLife(); }
    bool IsLifeEmpty() const { return GetCurrentLife() <= 0; }
    /// A life that is partly refilled counts as missing.
    int GetCurrentLife() const;

    /// 0 when the lives are full.
    int CalculateTimestampToFullLife() const;
    /// 0 when the lives are full, and also at the moment a refill begins.
    int CalculateTimestampToNextLife() const;
    int CalculateTimestampToEndInfiniteLife() const;

    /// Keeps the progress of the life being refilled. Does nothing while lives are infinite.
    void ChangeLife(int changeAmount);
    void EarnLife(int earnAmount) { ChangeLife(earnAmount); }
    void LooseLife(int looseAmount) { ChangeLife(-looseAmount); }
    void FullLife() { ChangeLife(MaxLife()); }
    /// Adds to a running period, or starts one now.
    void InfiniteLifeWithoutFullLife(int infiniteMinutes);
    void InfiniteLifeWithFullLife(int infiniteMinutes);

    /// The part of the change that keeps the count within its bounds. Reports a change that uses the last life.
    int CalculateAppropriateLifeChangeAmount(int changeAmount) const;

    /// Keeps one life of a help that mates sent, once for each help id; a help that says the call is answered
    /// closes it.
    static void StoreWaitingHelp(const WaitingHelpDTO& help);
    /// Tells the backend which helps the inventory holds, so that it stops listing them as waiting.
    static void ClearStoredHelps();

private:
    void OnStart() override;
};

}  // namespace tandix
