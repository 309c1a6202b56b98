#pragma once

#include <string>
#include <string_view>

namespace tandix {

/// The token that the attribution service issued for the event of that name in assets/attribution_events.json.
std::string EventToken(std::string_view eventName);

/// The events that other features send themselves: `SendCSEvent(EventToken(AttributionEvents::BalanceLow), ...)`.
namespace AttributionEvents {

inline constexpr std::string_view BalanceLow = "balance_low";
inline constexpr std::string_view PiggyBank300 = "piggy_bank_300";
inline constexpr std::string_view PiggyBank600 = "piggy_bank_600";
inline constexpr std::string_view GuildData = "guild_data";

}  // namespace AttributionEvents
}  // namespace tandix
