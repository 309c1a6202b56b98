/*
 * Runs the feature flag controller on flags served from local settings, and checks how they are
 * parsed, requested, cached and announced. The fixture's constructor puts the settings in a hook
 * that runs before the services start, and Get turns the callback lookup into a call that waits
 * for its answer. A test that assigns its own hook replaces the fixture's, served flags included.
 */
#include "analytics/LogLines.h"
#include "analytics/feature_flags/FeatureFlagController.h"
#include "platform/storage/Settings.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The two flags spell the default value's key differently and both must be read. For "trial", the
// track's result gives the variation "B" and its experiment gives the name "prices"; "plain" has
// no rules and so belongs to no experiment.
constexpr const char* ServedFlags = R"({
    "plain": {"defaultValue": {"a": 1}},
    "trial": {"DEFAULTVALUE": "x", "rules": [{"tracks": [
        {"result": {"InExperiment": true, "name": "B"}, "experiment": {"name": "prices"}}]}]}})";

class FeatureFlagTest : public SignedInTest {
protected:
    FeatureFlagTest() {
        options.beforeServices = [] {
            Settings::Set("featureFlagClientKey", "key");
            Settings::Set("localFeatureFlags", json::Parse(ServedFlags).value());
        };
    }

    static FeatureFlagController& Flags() { return FeatureFlagController::Instance(); }

    std::optional<FeatureFlag> Get(const std::string& key) {
        std::vector<std::optional<FeatureFlag>> answers;
        Flags().GetFeature(key, true, Into(answers));
        Game().WaitUntil("the flag", [&] { return !answers.empty(); }, 10);
        return answers.front();
    }
};

TEST_F(FeatureFlagTest, FlagsAreFetchedOnceWithThePlayersAttributes) {
    Game();
    // RawString is the default value as JSON text, so the string x keeps its quotes.
    EXPECT_EQ(json::Write(Get("trial")),
              R"({"ExperimentInfo":{"IsInExperiment":true,"ExperimentName":"prices","VariationName":"B"},)"
              R"("RawString":"\"x\""})");
    EXPECT_FALSE(Get("plain")->ExperimentInfo.IsInExperiment);
    EXPECT_FALSE(Get("unknown"));

    WaitForMenu();
    // Three lookups and the whole way to the menu have to share one request.
    const auto requests = Requests("/api/eval/key");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0]["body"].AsText(),
                testing::MatchesRegex(R"(\{"attributes":\{"id":"[-0-9a-f]{36}","version":"[^"]+","country":"US",)"
                                      R"("region":"CA","platform":"android","firstInstallVersion":"[^"]+",)"
                                      R"("firstInstallDate":"[-0-9]{10}T[:0-9]{8}\.0000000Z",)"
                                      R"("network":null,"campaign":null\}\})"));
}

TEST_F(FeatureFlagTest, TheCacheComesFirstAndOutlivesAFailedFetch) {
    WaitForMenu();
    // "off" is the round without a fault: listeners hear the cached flags first and the fetched
    // ones second. In the other rounds only the cached flags arrive, and the lookup is still
    // answered from them.
    for (const std::string fault : {"off", "500", "garbage", "drop"}) {
        Do("restart\nfault /api/eval/key " + fault);
        std::vector<bool> wasLocal;
        LogLines log;
        Flags().OnFeatureFlagsUpdated.Add(&log,
                                          [&](const FeatureFlagData&, bool isLocal) { wasLocal.push_back(isLocal); });
        EXPECT_EQ(Get("plain").value().RawString, R"({"a":1})") << fault;
        if (fault == "off") {
            EXPECT_THAT(wasLocal, ElementsAre(true, false));
        } else {
            EXPECT_THAT(wasLocal, ElementsAre(true)) << fault;
            EXPECT_THAT(log.lines, Contains(testing::StartsWith("[FeatureFlagController] failed to fetch")));
        }
    }
}

TEST_F(FeatureFlagTest, MissingSettingsEndTheWait) {
    AllowError("Failed to find settings for type WexaGrowthBookSettings");
    AllowError("FeatureFlagSettings not found in Resources.");
    options.beforeServices = [] { Settings::Set("featureFlagClientKey", ""); };
    Game();
    Flags().FetchFeatureFlags();
    // Get waits for its callback, so this also proves that a lookup is answered, with no flag,
    // when there is nothing to fetch with.
    EXPECT_FALSE(Get("plain"));
}

}  // namespace
}  // namespace tandix
