#include "core/survey/SurveyController.h"

#include "platform/device/Device.h"
#include "platform/net/Http.h"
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
    EXPECT_THAT(page, testing::Not(testing::HasSubstr(Player().GetUserId())));
    Http::Send({.method = HttpMethod::Post, .url = page}, {});
    Do("wait 0.5\noffline");
    check();
    Do("online");
    check();
    check();

    EXPECT_THAT(answers, testing::ElementsAre(false, false, true, true));
    EXPECT_EQ(State("/user/Gold"), gold + SurveyController::RewardGold);
}

}  // namespace
}  // namespace tandix
