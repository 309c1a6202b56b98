#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class PictureWidget;

/// A team's header: its badge, name, description and members against the cap.
class GuildInfoItem : public Widget {
public:
    std::string GuildId;

    /// The country code is taken and not shown.
    void Init(const std::string& guildId, const std::string& guildName, const std::string& guildDescription,
              const std::string& countryCode, int badgeId, int memberCount);

private:
    void BuildLayout() override;

    Handle<LabelWidget> _guildNameText, _guildDescriptionText, _guildMembersCountText;
    Handle<PictureWidget> _badgeImage;
};

}  // namespace tandix
