#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

struct TrophyRecord;

enum class TrophyType { None, Bronze, Silver, Gold };

/// One trophy for each month, by the number of daily challenges won in it.
class TrophyController : public Component {
public:
    static constexpr int BRONZE_REQ = 5;
    static constexpr int SILVER_REQ = 10;

    /// The trophy records were loaded or replaced.
    void OnUserDataLoaded() { UpdateTrophyCounts(); }
    /// Recounts the trophies in the player's statistics, without saving them.
    void UpdateTrophyCounts();
    /// Gold needs every day of the month.
    static TrophyType GetTrophyForRecord(const TrophyRecord& record);

private:
    void OnCreate() override;
};

}  // namespace tandix
