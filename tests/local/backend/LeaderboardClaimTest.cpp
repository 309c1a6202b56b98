// The seasonal leaderboard's sticker claim, as any program holding a player's session could send it.

#include "local/backend/LocalBackendFixture.h"

namespace tandix {
namespace {

using json::Value;

constexpr const char* ClaimPath = "//app/claimLeaderboard";
constexpr const char* Collection = "cc.wexastudios.tnx.stickers.";

Value Stickers(std::initializer_list<const char*> names) {
    Value list = Value::Array();
    for (const char* name : names) list.Add(std::string(Collection) + name);
    return list;
}

// The shipped winter run's table: 4,600 points at its end reach the second tier (4,500), whose reward is the star
// sticker; the first tier (7,000) gives the crown and the snow globe.
TEST_F(LocalBackendTest, PaysALeaderboardClaimOnlyTheStickersOfTheTierTheRecordedRunEarned) {
    const Player ann = SignUpPlaying("Ann", 8);
    const Value run = Value::Object({{"eventID", "1700000000"},
                                     {"eventConfigID", "holiday_lights"},
                                     {"eventDurationHours", 168},
                                     {"leaderboardScore", 4600}});
    ASSERT_EQ(Code(Call(ann, "/appV2/updateUserData", Value::Object({{"seasonalEventProgress", run}}))),
              ReturnCodes::OK);
    const auto claim = [&](const Player& player, const std::string& eventId, const Value& stickers) {
        return Call(player, ClaimPath, Value::Object({{"eventId", eventId}, {"stickerIds", stickers}}));
    };
    const auto held = [&](const Player& player) {
        return Call(player, "/appV2/getUserData")["userData"]["unmintedStickers"];
    };

    const Value anyStickers = Stickers({"holiday_crown", "holiday_snowglobe", "holiday_star", "holiday_tree",
                                        "holiday_snowman", "holiday_gift", "color_palette", "color_balloon",
                                        "color_butterfly", "a", "b", "c", "d", "e", "f", "g"});
    const Player bob = SignUpPlaying("Bob", 8);  // who never took part in a run
    struct Refused {
        const Player* player;
        std::string eventId;
        Value stickers;
    };
    const Refused refused[] = {
        {&ann, "77", anyStickers},                                               // a made-up run
        {&ann, "77", Stickers({"holiday_star"})},                                // a made-up run, the right sticker
        {&bob, "1700000000", Stickers({"holiday_star"})},                        // someone else's run
        {&ann, "1700000000", anyStickers},                                       // more than the tier gives
        {&ann, "1700000000", Stickers({"holiday_crown", "holiday_snowglobe"})},  // a better tier's
        {&ann, "1700000000", Stickers({"holiday_tree"})},                        // another sticker
    };
    for (const Refused& attempt : refused) {
        const Value answer = claim(*attempt.player, attempt.eventId, attempt.stickers);
        EXPECT_NE(Code(answer), ReturnCodes::OK) << attempt.eventId << " " << json::Write(attempt.stickers);
        EXPECT_EQ(answer["unmintedStickers"].Size(), 0u);
    }
    EXPECT_EQ(held(ann).Size(), 0u);
    EXPECT_EQ(held(bob).Size(), 0u);

    // The honest claim is paid, and its repeat (a client killed before it noted the claim) is answered alike.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Value answer = claim(ann, "1700000000", Stickers({"holiday_star"}));
        ASSERT_EQ(Code(answer), ReturnCodes::OK);
        const std::vector<Value>& paid = answer["unmintedStickers"].Items();
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0]["tid"].AsText(), std::string(Collection) + "holiday_star");
        EXPECT_EQ(paid[0]["amount"].AsInt(), 1);
    }
    // Once paid, the run pays nothing more, whatever is asked.
    EXPECT_EQ(claim(ann, "1700000000", anyStickers)["unmintedStickers"].Size(), 1u);
    EXPECT_EQ(held(ann).Size(), 1u);
}

}  // namespace
}  // namespace tandix
