/*
 * Opens the page of an outside survey under an enciphered user id and pays gold when the service
 * reports it completed. OpenSurvey and CheckSurveyRewards both take that id from GetHexUserId, so
 * the page and the question name the same player. OnStart loads the keys from the settings, and
 * both paths need them. A check ends in OnSurveyAssessmentResponseReceived whether it was
 * answered, failed or could not be sent.
 */
#include "player/survey/SurveyController.h"

#include "core/ControllerManager.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Settings.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/SupportRecords.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr int StatusOk = 200;

}  // namespace

void SurveyController::OnStart() {
    _apiKey = Settings::GetString("surveyApiKey");
    _randomAesKey = Settings::GetString("surveyIdKey");
}

void SurveyController::OpenSurvey() {
    const std::string surveyId = GetHexUserId(Controllers().UserController->GetUserId());
    if (surveyId.empty()) return;
    Device::OpenUrl(Settings::GetString("surveyPage") + surveyId);
}

void SurveyController::CheckSurveyRewards() {
    const std::string surveyId = GetHexUserId(Controllers().UserController->GetUserId());
    if (surveyId.empty()) return OnSurveyAssessmentResponseReceived(false, 0);
    Controllers().NetworkController->SurveyGetAssessmentRequest(surveyId, _apiKey,
                                                                {this, &SurveyController::OnSurveyGetAssessment});
}

// The reward hangs on the record's own flag: the first completed answer sets it and adds 200 gold,
// a later one adds nothing. The event still carries true then, because it tells what the service
// knows and not whether gold was paid.
void SurveyController::OnSurveyGetAssessment(const SurveyGetAssessmentResponseDTO& answer) {
    if (answer.code != StatusOk) return OnSurveyAssessmentResponseReceived(false, 0);
    UserController& user = *Controllers().UserController;
    if (answer.data.completed && !user.GetIsSurveyCompleted()) {
        user.SetIsSurveyCompleted(true);
        user.AddGold(RewardGold, "none");
    }
    OnSurveyAssessmentResponseReceived(answer.data.completed, answer.data.completed_at);
}

std::string SurveyController::GetHexUserId(std::string_view userId) const {
    const std::optional<std::string> cipher = Encrypt(userId, _randomAesKey);
    if (!cipher) {
        Log::Error("The survey id key is not an AES key; the survey stays closed");
        return {};
    }
    return ConvertByteArrayToHexString(*cipher);
}

// ECB takes no initialisation vector, so the same id and key give the same cipher each time and
// the player keeps one name.
std::optional<std::string> SurveyController::Encrypt(std::string_view data, std::string_view key) {
    return crypto::Encrypt(crypto::Algorithm::AesEcb, data, key);
}

std::string SurveyController::ConvertByteArrayToHexString(std::string_view bytes) {
    return crypto::ToHex(bytes);
}

}  // namespace tandix
