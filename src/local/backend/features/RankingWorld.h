#pragma once

// What the ranking endpoints share with the sync: the ranked tables, the simulated players who fill them, the star
// tournaments and the referrals. Everything here runs inside the request's transaction.

#include <string_view>

namespace tandix {
struct UserDataServerResponseDTO;
}

namespace tandix::backend {

class Router;
struct RequestContext;
struct StoredPlayer;

namespace ranking {

// Stickers anyone may wear; collectibles also need a copy in the player's `unmintedStickers`.
bool IsFreeSticker(std::string_view stickerId);
bool IsCollectibleSticker(std::string_view stickerId);
// A free sticker, a collectible the player owns, a country code, or nothing (the flag of the player's country).
bool IsWearable(const StoredPlayer& player, std::string_view stickerId);

// Writes the player's row of the ranked tables from the stored copy. Called after every change of the copy.
void Enter(RequestContext& context, const StoredPlayer& player);
// Fills the ranking fields of the sync answer: the tournament, the tokens, the league, the gifts and the stickers.
void EchoRankingState(RequestContext& context, UserDataServerResponseDTO& copy);

// Stars of the caller's levels, counted while the caller's tournament runs and dropped otherwise; with 0, the stars
// held for levels not yet synced count as far as the levels now allow.
void AddTournamentStars(RequestContext& context, int stars);

void AddRoutes(Router& router);
// The short links of invites (RankingLinks.cpp).
void AddLinkRoutes(Router& router);

}  // namespace ranking
}  // namespace tandix::backend
