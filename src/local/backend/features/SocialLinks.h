#pragma once

// Which social account belongs to which player. A link is made only on the provider's proof, so look-ups go by these
// and never by the ids that a player claims in a sync.

#include <optional>
#include <string>
#include <string_view>

namespace tandix::backend {

struct RequestContext;

// The provider's id of the user for whom it issued `proof`, if that is genuine and fresh.
std::optional<std::string> ProvenSocialId(const RequestContext& context, std::string_view provider,
                                          std::string_view proof);
std::optional<std::string> LinkedUserId(const RequestContext& context, std::string_view provider,
                                        std::string_view socialId);
void DeleteSocialLinks(RequestContext& context);

}  // namespace tandix::backend
