#include <gmock/gmock.h>

#include "app/startup/StarterOptimization.h"
#include "core/config/Version.h"
#include "core/util/Cipher.h"
#include "core/util/CommonUtil.h"
#include "core/util/CurrencyConverter.h"
#include "core/util/MD5Helper.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Screen.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

class UtilitiesTest : public EngineTest {
protected:
    UtilitiesTest() {
        Log::OnLine().Add(&owner, [this](LogType type, const std::string& line) {
            if (type == LogType::Warning) warnings.push_back(line);
        });
    }

    Object owner;
    std::vector<std::string> warnings;
};

TEST_F(UtilitiesTest, Texts) {
    const std::pair<std::string, const char*> cases[] = {
        {CommonUtil::UppercaseEveryFirst("united  états\tof a"), "United  États\tof A"},
        {CommonUtil::UppercaseEveryFirst("\u01C5ungla \u01C6ak"), "\u01C5ungla \u01C4ak"},
        {CommonUtil::UppercaseFirst(""), ""},
        {CommonUtil::SplitCamelCase("parseHTMLPage2Go"), "parse HTML Page 2 Go"},
        {CommonUtil::ConvertStringToHex("é", TextEncoding::Utf8), "C3A9"},
        {CommonUtil::ConvertStringToHex("é", TextEncoding::Utf16), "E900"},
        {CommonUtil::ConvertHexToString("E900", TextEncoding::Utf16).value_or("none"), "é"},
        {CommonUtil::ConvertHexToString("C3A", TextEncoding::Utf8).value_or("none"), "none"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(UtilitiesTest, TheAspectRatioIsThatOfTheFirstScreen) {
    EXPECT_FALSE(CommonUtil::IsUltraWide());
    Screen::Resize(1080, 2340);
    EXPECT_FLOAT_EQ(CommonUtil::AspectRatio(), 0.5625f);

    RestartEngine();
    Screen::Resize(2340, 1080);
    EXPECT_TRUE(CommonUtil::IsUltraWide());
}

TEST_F(UtilitiesTest, RandomElementsNeverRepeatOrOverrun) {
    EXPECT_THAT(CommonUtil::GetRandomElementsFromList<int>({1, 2, 3}, 9), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(CommonUtil::GetRandomElementsFromList<int>({1, 2, 3}, -1), testing::IsEmpty());
}

TEST_F(UtilitiesTest, CiphersAgreeWithOtherImplementations) {
    const char* key = "0123456789abcdefFEDCBA98";
    EXPECT_EQ(Cipher::Encrypt("hello", key, "12345678"), "yWaZUCiWtAA=");
    EXPECT_EQ(Cipher::Decrypt("yWaZUCiWtAA=", key, "12345678"), "hello");
    EXPECT_EQ(Cipher::Decrypt("not Base64!", key, "12345678"), std::nullopt);
    EXPECT_EQ(Cipher::Encrypt("hello", "short", "12345678"), std::nullopt);
    // Each failure is one warning: what went wrong, a blank line, and the callers.
    ASSERT_THAT(warnings, testing::SizeIs(2));
    for (const std::string& warning : warnings)
        EXPECT_THAT(warning, testing::ContainsRegex("^Cipher\\.[^\n]+\n\n  at "));
    EXPECT_EQ(MD5Helper::Decrypt("QBrjwMuP2qw=", "key"), "hello");
}

TEST_F(UtilitiesTest, TheTweenWarmUpCompletesAndLeavesNothingBehind) {
    Node& starter = Scenes::Root().AddChild("Starter");
    starter.Add<StarterOptimization>();
    StepSeconds(0.1f);
    EXPECT_THAT(starter.Children(), testing::SizeIs(1));
    StepSeconds(0.5f);
    EXPECT_THAT(warnings, testing::ElementsAre("Optimization Completed!"));
    EXPECT_THAT(starter.Children(), testing::IsEmpty());
}

TEST_F(UtilitiesTest, PricesInMinorUnits) {
    const std::tuple<const char*, double, int> cases[] = {
        {"JPY", 120.9, 120}, {"KWD", 1.2345, 1234}, {"EUR", 0.999, 99}, {"USD", 19.99, 1999}, {"USD", 1e30, INT_MAX}};
    for (const auto& [code, amount, expected] : cases) EXPECT_EQ(CurrencyConverter::Convert(code, amount), expected);
}

TEST_F(UtilitiesTest, VersionsCompareByComponent) {
    for (const auto& [lower, higher] : {std::pair{"1.4", "1.4.0"}, {"1.4.2", "1.5"}, {"1.9.0", "1.10.0"}}) {
        EXPECT_LT(Version::Parse(lower).value(), Version::Parse(higher).value());
    }
    for (const char* text : {"", "2", "1..2", "1.x", "1.-1", "1.2.3.4.5"}) EXPECT_FALSE(Version::Parse(text)) << text;
}

}  // namespace
}  // namespace tandix
