/*
 * Follows a survey from its page to the reward: the test takes the address the game opened,
 * completes the survey with a POST to it, and has CheckSurveyRewards tell the listener how things
 * stand. A second test uses a bad key and expects neither a page nor a request.
 */
#include "player/survey/SurveyController.h"

#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

using SurveyControllerTest = SignedInTest;

TEST_F(SurveyControllerTest, ACompletedSurveyPaysOnce) {
    WaitForMenu();
    SurveyController& survey = *Controllers().SurveyController;
    std::vector<bool> answers;
    survey.OnSurveyAssessmentResponseReceived.Add(&survey, [&](bool completed, int) { answers.push_back(completed); });
    const auto check = [&] {
        survey.CheckSurveyRewards();
        Do("wait 0.5");
    };
    const int gold = State("/user/Gold").AsInt();

    survey.OpenSurvey();
    check();
    const std::string page = Device::OpenedUrls().back();
    // The address leaves the game, so the user id must not be readable in it.
    EXPECT_THAT(page, testing::Not(testing::HasSubstr(Player().GetUserId())));
    Http::Send({.method = HttpMethod::Post, .url = page}, {});
    Do("wait 0.5\noffline");
    check();
    Do("online");
    check();
    check();

    // The first check comes before the survey is completed and the second while offline, so both
    // answer false. The last two both answer true, yet the gold rises by a single RewardGold.
    EXPECT_THAT(answers, testing::ElementsAre(false, false, true, true));
    EXPECT_EQ(State("/user/Gold"), gold + SurveyController::RewardGold);
}

// With an id key that cannot encipher, every player's survey id would be the same empty text, and one player's
// answers would pay another: the survey neither opens nor asks.
TEST_F(SurveyControllerTest, AKeyThatCannotEncipherKeepsTheSurveyClosed) {
    WaitForMenu();
    Files::Replace(Files::DataPath("settings.json"), R"({"surveyIdKey":"short"})");
    Do("restart\nuntil scene MenuScene");
    AllowError("The survey id key is not an AES key");
    SurveyController& survey = *Controllers().SurveyController;
    std::vector<bool> answers;
    survey.OnSurveyAssessmentResponseReceived.Add(&survey, [&](bool completed, int) { answers.push_back(completed); });
    const std::size_t opened = Device::OpenedUrls().size();

    survey.OpenSurvey();
    survey.CheckSurveyRewards();
    Do("wait 0.5");
    EXPECT_EQ(Device::OpenedUrls().size(), opened);
    // The check still answers, with false, so a listener is not left waiting.
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_TRUE(Requests("/v1/assessment").empty());
}

}  // namespace
}  // namespace tandix
