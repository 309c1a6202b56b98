/*
 * Names the numeric outcomes that backend answers carry, grouped by topic in number ranges. The
 * numbers are the contract with the server, so a member may be renamed but its value must stay.
 * Zero is OK, and the sign separates transport and server states from business outcomes. ToString
 * turns a code into text for display or logs, which means that a rename does change that text.
 */
#pragma once

#include <string>

namespace tandix {

// The outcome of a backend call. Negative codes are transport and server states, positive ones are business outcomes.
// A number that is not listed here is carried as it came.
enum class ReturnCodes : int {
    // Transport and server
    InvalidHash = -10,  // set by the client when an answer's signature does not match
    // The negative range has gaps too: -4 and -6 to -8 have no name. Test the sign, not the listed
    // members, to recognise this group.
    Unauthorized = -9,
    ServerNotReady = -5,
    RedisDBQueryError = -3,
    CloudStoreError = -2,
    InternalServerError = -1,  // also: no usable answer arrived

    // Success
    OK = 0,

    // General
    CheatDetected = 2,
    // This code and the next describe opposite states of the same thing, so the right reaction to
    // one is wrong for the other.
    AlreadyUsingNewUpdateSystem = 3,
    NotUsingNewUpdateSystem = 4,
    // A general code. Several features below have their own "already claimed" value, such as 196,
    // 218, 237, 247 and 253, so comparing with this one alone misses those.
    AlreadyClaimed = 5,
    // The value 6 is not listed before this. Since the enum has a fixed int type, a 6 can still be
    // stored, and ToString then gives "6".
    AlreadyRequestHelp = 7,
    AlreadySendHelpLimitMaxed = 8,
    AlreadyClaimBattlePassHelpLimitMaxed = 9,
    MissingLevelId = 10,
    MissingLevelVersion = 11,
    MissingVersion = 20,
    EmptyList = 21,

    // Request fields
    MissingUserData = 28,
    // In this group a missing field usually comes directly before its invalid twin, as with 32 and
    // 33. Not each has a twin: 52 has none.
    MissingUserId = 29,
    MissingUsername = 30,
    MissingLevelDatas = 31,
    MissingUserAdId = 32,
    InvalidUserAdId = 33,
    MissingReferralAdId = 34,
    InvalidReferralAdId = 35,
    MissingReferrerAdId = 36,
    InvalidReferrerAdId = 37,
    // This code and the next report a state of the account, not a faulty request field, although
    // they share the range.
    AlreadyFriendCountMaxed = 38,
    AlreadyAddedReferralGift = 39,
    MissingFacebookId = 40,
    InvalidFacebookId = 41,
    MissingFacebookAccessToken = 42,
    InvalidFacebookAccessToken = 43,
    MissingGameCenterId = 44,
    InvalidGameCenterId = 45,
    MissingGooglePlayGamesId = 46,
    InvalidGooglePlayGamesId = 47,
    MissingGooglePlayGamesAuthToken = 48,
    InvalidGooglePlayGamesAuthToken = 49,
    MissingHighScore = 50,
    InvalidHighScore = 51,
    MissingCountryCode = 52,
    MissingSearchPattern = 53,
    InvalidSearchPattern = 54,

    // Guilds
    MissingGuild = 60,
    MissingGuildId = 61,
    InvalidGuildId = 62,
    MissingGuildName = 63,
    InvalidGuildName = 64,
    MissingGuildStatus = 65,
    InvalidGuildStatus = 66,
    MissingGuildLevelRequirement = 67,
    InvalidGuildLevelRequirement = 68,
    EmptyGuildsList = 69,
    MissingGuildMember = 70,
    InvalidGuildMember = 71,
    // From here to 78 the codes describe membership states, not malformed input.
    AlreadyJoinedGuild = 72,
    NotJoinedGuild = 73,
    AlreadyFullGuild = 74,
    AlreadyAppliedToGuild = 75,
    AlreadyKickedFromGuild = 76,
    AlreadyDeniedApplyGuild = 77,
    AlreadyAcceptedApplyGuild = 78,
    InvalidAuthorization = 79,
    InvalidGuildDescription = 80,

    // Fields and tournaments
    MissingFields = 82,
    InvalidFields = 83,
    MissingStarAmount = 84,
    // The order of the pairs turns round here: invalid comes before missing for the ids (85 and
    // 86), but missing comes first again for the data (91 and 92). Never derive one code from the
    // other by adding 1.
    InvalidTournamentID = 85,
    MissingTournamentID = 86,
    InvalidTournamentBaseID = 87,
    MissingTournamentBaseID = 88,
    InvalidTournamentGroupID = 89,
    MissingTournamentGroupID = 90,
    MissingTournamentData = 91,
    InvalidTournamentData = 92,
    // Joining anew, having joined already and not having joined are three separate codes, 93 to
    // 95. Code that asks whether the player is in has to treat 93 and 94 alike.
    JoinedNewTournament = 93,
    AlreadyJoinedTournament = 94,
    NotJoinedTournament = 95,
    AlreadyFinishedTournament = 96,
    NotFinishedTournament = 97,
    AlreadyFullTournamentGroup = 98,
    MissingTournamentVariables = 99,

    // Payments
    PaymentMissingGameID = 100,
    PaymentInvalidGameID = 101,
    // No invalid twin follows this one, unlike the game id before it.
    PaymentMissingUserID = 102,
    GoogleMissingIABReceipt = 103,
    AppleMissingIAPReceipt = 104,
    MissingProductType = 105,
    PaymentDataUnavailable = 106,
    InvalidReceiptData = 107,
    InvalidStoreProduct = 108,
    MissingProductList = 109,
    InvalidProductList = 110,
    PaymentValidationFailed = 111,
    InvalidPurchaseId = 112,
    AlreadyPurchased = 113,
    InvalidStoreType = 114,

    // Chat
    MissingChatConnectionQuery = 130,
    MissingChatUserId = 131,
    InvalidChatUserId = 132,
    MissingChatRoomId = 133,
    InvalidChatRoomId = 134,
    MissingChatNickname = 135,
    InvalidChatNickname = 136,
    MissingChatMessageType = 137,
    InvalidChatMessageType = 138,
    MissingChatMessageData = 139,
    InvalidChatMessageData = 140,
    // Again a pair of opposite states, in the middle of the missing and invalid field codes.
    NotJoinedChatRoom = 141,
    AlreadyJoinedChatRoom = 142,
    MissingChatSecret = 143,
    InvalidChatSecret = 144,

    // Ranking and server links
    MissingRankingSecret = 150,
    InvalidRankingSecret = 151,
    // Codes 160 to 162 are positive although they concern links between servers, so a test for
    // negative values does not catch them.
    MissingResponseFromRankingServer = 160,
    MissingResponseFromChatServer = 161,
    MissingResponseFromNotificationServer = 162,

    // Guild star chest
    InvalidGuildStarChestID = 180,
    MissingGuildStarChestID = 181,
    InvalidGuildStarChestBaseID = 182,
    MissingGuildStarChestBaseID = 183,
    MissingGuildStarChestData = 184,
    InvalidGuildStarChestData = 185,
    // The guild tournament block mirrors this one only in part. Up to 187 the matching code is 20
    // higher (187 and 207), from 188 it is 21 higher (188 and 209), and from 195 it is 22 higher
    // (195 and 217).
    JoinedNewGuildStarChest = 186,
    AlreadyJoinedGuildStarChest = 187,
    NotJoinedGuildStarChest = 188,
    AlreadyFinishedGuildStarChest = 189,
    NotFinishedGuildStarChest = 190,
    NotCompletedGuildStarChest = 191,
    AlreadyCompletedGuildStarChest = 192,
    MissingGuildStarChestVariables = 193,
    InvalidGuildStarChestMember = 194,
    NotEarnedGuildStarChestReward = 195,
    AlreadyClaimedGuildStarChestReward = 196,

    // Guild tournament
    InvalidGuildTournamentID = 200,
    MissingGuildTournamentID = 201,
    InvalidGuildTournamentBaseID = 202,
    MissingGuildTournamentBaseID = 203,
    MissingGuildTournamentData = 204,
    InvalidGuildTournamentData = 205,
    JoinedNewGuildTournament = 206,
    AlreadyJoinedGuildTournament = 207,
    // Kept apart from 207 because the player's entry belongs to a different team. This extra value
    // is what shifts the later numbers against the star chest block.
    AlreadyJoinedGuildTournamentInAnotherTeam = 208,
    NotJoinedGuildTournament = 209,
    AlreadyFinishedGuildTournament = 210,
    NotFinishedGuildTournament = 211,
    NotCompletedGuildTournament = 212,
    AlreadyCompletedGuildTournament = 213,
    MissingGuildTournamentVariables = 214,
    InvalidGuildTournamentMember = 215,
    NotEnoughGuildTournamentMemberCount = 216,
    NotEarnedGuildTournamentReward = 217,
    AlreadyClaimedGuildTournamentReward = 218,

    // Endless treasure
    InvalidEndlessTreasureRewardIndex = 230,
    MissingEndlessTreasureRewardIndex = 231,
    // The endless treasure codes 230 to 237 match the battle pass codes 240 to 247 one for one,
    // each 10 lower.
    AlreadyJoinedEndlessTreasure = 232,
    NotJoinedEndlessTreasure = 233,
    AlreadyFinishedEndlessTreasure = 234,
    NotFinishedEndlessTreasure = 235,
    MissingEndlessTreasureVariables = 236,
    AlreadyClaimedEndlessTreasureReward = 237,

    // Battle pass
    InvalidBattlePassRewardIndex = 240,
    MissingBattlePassRewardIndex = 241,
    AlreadyJoinedBattlePass = 242,
    NotJoinedBattlePass = 243,
    AlreadyFinishedBattlePass = 244,
    NotFinishedBattlePass = 245,
    MissingBattlePassVariables = 246,
    AlreadyClaimedBattlePassReward = 247,
    // Codes 248 and 249 concern the premium purchase and have no counterpart in the endless
    // treasure block.
    NotPurchasedBattlePassPremium = 248,
    AlreadyPurchasedBattlePassPremium = 249,

    // Notifications
    MissingNotificationData = 250,
    MissingNotificationField = 251,
    AlreadyFinishedNotification = 252,
    AlreadyClaimedNotification = 253,
};

// The member's name, or the bare number when it names none.
std::string ToString(ReturnCodes code);

}  // namespace tandix
