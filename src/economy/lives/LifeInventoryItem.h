#pragma once

#include "platform/ui/Widget.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

/// The row of one gifted life, which waits in the player record until it is spent.
class LifeInventoryItem : public Widget {
public:
    void Init(const LifeDTO& lifeDto, Callback<LifeInventoryItem&> onUseLifeInventoryItem);
    /// It can be collected only while lives are missing.
    void SetCollectStatus();
    const LifeDTO& GetLifeDTO() const { return _life; }

private:
    LifeDTO _life;
    Handle<Widget> _collectButton, _livesFullButton;
};

std::string_view ToString(LifeEarnTypes type);

}  // namespace tandix
