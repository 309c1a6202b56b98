/*
 * Opens the survey page under an enciphered player id, and on request asks the survey service
 * whether that player has completed it. The page and the query use the same id, which ties an
 * answer to its player. Every answer ends in the event, whether or not gold was paid.
 */
#include "core/survey/SurveyController.h"

#include "core/ControllerManager.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/SupportRecords.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr int StatusOk = 200;

std::string PlayerSurveyId() {
    return SurveyController::GetHexUserId(Controllers().UserController->GetUserId());
}

}  // namespace

void SurveyController::OpenSurvey() {
    Device::OpenUrl(Settings::GetString("surveyPage") + PlayerSurveyId());
}

void SurveyController::CheckSurveyRewards() {
    Controllers().NetworkController->SurveyGetAssessmentRequest(PlayerSurveyId(), Settings::GetString("surveyApiKey"),
                                                                {this, &SurveyController::OnSurveyGetAssessment});
}

void SurveyController::OnSurveyGetAssessment(const SurveyGetAssessmentResponseDTO& answer) {
    if (answer.code != StatusOk) return OnSurveyAssessmentResponseReceived(false, 0);
    UserController& user = *Controllers().UserController;
    // The stored flag limits the reward to one payment: a later answer that still says completed
    // raises the event but adds no gold.
    if (answer.data.completed && !user.GetIsSurveyCompleted()) {
        user.SetIsSurveyCompleted(true);
        user.AddGold(RewardGold, "none");
    }
    OnSurveyAssessmentResponseReceived(answer.data.completed, answer.data.completed_at);
}

std::string SurveyController::GetHexUserId(std::string_view userId) {
    // In this mode the same id and key give the same result, so the service sees one stable name
    // for each player.
    const auto cipher = crypto::Encrypt(crypto::Algorithm::AesEcb, userId, Settings::GetString("surveyIdKey"));
    return crypto::ToHex(cipher.value_or(""));
}

}  // namespace tandix
