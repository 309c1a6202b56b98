#pragma once

#include <string_view>

namespace tandix {
struct UserDataServerResponseDTO;
}

namespace tandix::backend {

struct RequestContext;

namespace battle_pass {

/// A verified payment for the pass: the next premium inform of this player may spend it.
void CreditPayment(RequestContext& context, std::string_view orderId);
/// Server UTC seconds until which that player's premium pass runs; 0 without one.
int PremiumEndOf(const RequestContext& context, std::string_view userId);
/// What a sync answers of the pass: the season as this backend keeps it.
void EchoState(const RequestContext& context, UserDataServerResponseDTO& copy);

}  // namespace battle_pass
}  // namespace tandix::backend
