/*
 * Tests how records turn into JSON and back, and how the parser and the value type treat odd
 * input. A record names its members once in Fields, and both json::Write and json::Read go through
 * that list. The tests mostly compare written text, which covers every field without needing
 * equality operators on the records.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <set>

namespace tandix {
namespace {

enum class Tier : std::uint8_t { Bronze, Gold = 7 };

struct Reward {
    // A default other than zero lets the tests tell a kept default from a value that was reset.
    int gold = 5;

    void Fields(json::Fields& f) { f("gold", gold); }
};

struct Chest : Reward {
    bool open = false;
    float chance = 0.1f;
    std::string name = "plain";
    Tier tier = Tier::Bronze;
    std::uint64_t seed = 0;
    std::optional<Reward> bonus;
    std::shared_ptr<Chest> next;
    std::vector<Reward> rewards;
    std::map<Tier, std::set<int>> slots;
    glm::vec3 place{};

    void Fields(json::Fields& f) {
        // The base lists its fields first, which is why "gold" leads the output.
        Reward::Fields(f);
        f("open", open)("chance", chance)("name", name)("tier", tier)("seed", seed)("bonus", bonus);
        // A null "next" leaves out its key, whereas an empty "bonus" is written as null.
        f.OmitIfNull("next", next)("rewards", rewards)("slots", slots)("place", place);
    }
};

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
    Chest chest;
    chest.name = "\"é\\\n\x01";
    chest.tier = Tier::Gold;
    // This value does not fit a double exactly: passing through one would turn the final 615 into
    // 616.
    chest.seed = UINT64_MAX;
    chest.rewards = {{1}, {-2}};
    chest.slots[Tier::Gold] = {3, 4};
    // Floats are written with the shortest digits that restore them, so 0.3f gives 0.3, and whole
    // ones keep a ".0".
    chest.place = {1, 0.3f, 100000};

    const std::string text = json::Write(chest);
    EXPECT_EQ(text,
              R"({"gold":5,"open":false,"chance":0.1,"name":"\"é\\\n\u0001","tier":7,"seed":18446744073709551615,)"
              R"("bonus":null,"rewards":[{"gold":1},{"gold":-2}],"slots":{"7":[3,4]},)"
              R"("place":{"x":1.0,"y":0.3,"z":100000.0}})");
    EXPECT_EQ(json::Write(json::Read<Chest>(text)), text);
}

TEST(Json, ReadsSpreadsheetValuesAndNestedRecords) {
    // Numbers and booleans may arrive as text, and a number may fill a string. The empty "bonus"
    // creates a Reward with its default of 5, and 2.5 loses its fraction to become 2.
    const auto chest =
        json::Read<Chest>(R"({"gold":"12","open":"TRUE","name":7,"tier":7.0,"bonus":{},"next":{"gold":2.5}})");
    ASSERT_TRUE(chest && chest->bonus && chest->next);
    EXPECT_EQ(chest->gold, 12);
    EXPECT_TRUE(chest->open);
    EXPECT_EQ(chest->name, "7");
    EXPECT_EQ(chest->tier, Tier::Gold);
    EXPECT_EQ(chest->bonus->gold, 5);
    EXPECT_EQ(chest->next->gold, 2);
}

TEST(Json, WrongTypesAndHugeNumbersKeepTheDefaults) {
    // Each number in the second row lies just outside its type: 2147483648 is one more than an int
    // holds, 1e39 exceeds a float and 256 exceeds the byte under Tier.
    for (
        const char* text : {
            R"({"gold":[],"open":{},"chance":"x","name":[],"tier":"Gold","bonus":3,"rewards":{},"slots":[],"place":1})",
            R"({"gold":2147483648,"chance":1e39,"tier":256,"seed":-1})",
            R"({"gold":-1e300,"chance":"nan","seed":99999999999999999999999})",
            R"({"gold":null,"name":null,"rewards":null,"unknown":1})",
        }) {
        EXPECT_EQ(json::Write(json::Read<Chest>(text)), json::Write(Chest())) << text;
    }
    EXPECT_FALSE(json::Read<Chest>("[]"));
    EXPECT_FALSE(json::Read<Chest>("null"));
}

TEST(Json, MalformedDocumentsAreErrors) {
    // The explicit length 4 keeps the zero byte and what follows it in the text. The last entry
    // has all its brackets closed, so it is refused for its depth alone.
    const std::string malformed[] = {
        "",
        "<html>",
        "{} x",
        std::string("{}\0x", 4),
        "\"\xC3\x28\"",
        R"("\ud800")",
        "1e999",
        std::string(100000, '['),
        std::string(100000, '[') + std::string(100000, ']'),
    };
    for (const std::string& text : malformed) {
        std::string error;
        EXPECT_FALSE(json::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_NE(error, "");
    }
    const std::string whole = json::Write(Chest());
    // The closing brace is the last character, so every shorter piece is incomplete.
    for (std::size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(json::Parse(whole.substr(0, length)));
}

TEST(Json, WritesValidJsonWhateverItHolds) {
    EXPECT_EQ(json::Write(json::Value::Array({"a\xFF", std::numeric_limits<float>::infinity()})), "[\"a\uFFFD\",null]");
    // A repeated key takes its last value but keeps its first place.
    EXPECT_EQ(json::Write(json::Parse(R"({"a":0,"b":{},"a":[1]})"), json::Format::Indented),
              "{\n  \"a\": [\n    1\n  ],\n  \"b\": {}\n}");
}

TEST(Json, ValuesOverlayCompareAndAnswerPointers) {
    json::Value value = *json::Parse(R"({"a/b":[1,{"c":2}],"gone":1,"n":1})");
    // A null in the overlay removes the key instead of storing null.
    value.Overlay(json::Value::Object({{"gone", nullptr}, {"n", 3}}));
    // Key order does not matter, and 3 equals 3.0, but the text "3" in the next check is
    // different.
    EXPECT_EQ(value, json::Parse(R"({"n":3.0,"a/b":[1,{"c":2}]})"));
    EXPECT_NE(value, json::Parse(R"({"n":"3","a/b":[1,{"c":2}]})"));
    // In a JSON pointer ~1 stands for a slash inside a key.
    EXPECT_EQ(value.FindPointer("/a~1b/1/c")->AsInt(), 2);
    EXPECT_EQ(value.FindPointer("/a~1b/2"), nullptr);

    // The new value lives inside the one being replaced, so the assignment must take it out before
    // the old content goes.
    value = value["a/b"].At(1);
    EXPECT_EQ(json::Write(value), R"({"c":2})");
}

}  // namespace
}  // namespace tandix
