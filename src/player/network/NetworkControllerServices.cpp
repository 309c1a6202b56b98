// Support, the level tools, the outside web services and the decision models.

#include "core/ControllerManager.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Settings.h"
#include "player/network/EndpointCall.h"
#include "player/network/wire/LevelToolRecords.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/network/wire/SupportRecords.h"

namespace tandix {

void NetworkController::SendSupportLogRequest(const std::string& log,
                                              Completion<SendSupportLogResponseDTO> onComplete) {
    Call(endpoints::SendSupportLog, {.supportLogData = log}, std::move(onComplete));
}

// Sent without a completion: the caller cannot learn whether the result was received, and play
// does not depend on it.
void NetworkController::LevelAnalyticsRequest(int levelId, int levelVersion, bool isLevelSuccess) {
    Send(endpoints::LevelAnalytics,
         {.levelId = levelId, .levelVersion = levelVersion, .isLevelSuccess = isLevelSuccess}, {});
}

void NetworkController::SaveEditorLevelRequest(const std::string& username,
                                               const std::vector<LevelEditorSaveDTO>& levelData,
                                               Completion<BaseResponseDTO> onComplete) {
    // The key is read from the settings on each call, so a changed setting takes effect with the
    // next save. The values are given by position, with the key in inner braces for the record's
    // first part; reordering the record would therefore change what each value fills.
    Call(endpoints::SaveEditorLevel, {{Settings::GetString("adminKey")}, username, levelData}, std::move(onComplete));
}

// Has its own handler rather than using Call, because success is worked out from the raw body
// after the record is read.
void NetworkController::GetEditorLevelRequest(const std::string& username,
                                              Completion<GetEditorLevelResponseDTO> onComplete) {
    const auto onAnswer = [this, onComplete](const HttpResponse& response) {
        std::optional<GetEditorLevelResponseDTO> answer;
        if (CheckResponseValid(response)) answer = json::Read<GetEditorLevelResponseDTO>(response.body);
        // A valid answer counts as a success unless it says otherwise.
        if (answer) {
            // The body is parsed a second time to look at success itself. The result is held by
            // value because the parsed document is a temporary that ends with this statement.
            const json::Value said = json::Parse(response.body).value_or(json::Value())["success"];
            // Only a real boolean false counts as a refusal. With false, IsBool is true and AsBool
            // is false, so success becomes false; with the number 0 or the text "false", IsBool is
            // false and success becomes true.
            answer->success = !(said.IsBool() && !said.AsBool());
        }
        onComplete(answer.value_or(GetEditorLevelResponseDTO{}));
    };
    Send(endpoints::GetEditorLevel, {{Settings::GetString("adminKey")}, username}, {this, onAnswer});
}

void NetworkController::FindCountryCode(Completion<FindCountryResponseDTO> onComplete) {
    Log::Info("Sending FindCountryCode Request");
    // A stored answer is delivered straight away, before this method returns, while a fresh one
    // comes later through the handler. Callers must cope with both. The log line above is written
    // in either case, so it does not prove that a request went out.
    if (_findCountryResponseDTO) return onComplete(*_findCountryResponseDTO);

    // The service's first readable answer stands for the rest of the run, a refusal too: asking again would only
    // hear the same, and the caller retries every second.
    const auto onAnswer = [this, onComplete](const HttpResponse& response) {
        std::optional<FindCountryResponseDTO> answer;
        if (response.status == 200) answer = json::Read<FindCountryResponseDTO>(response.body);
        // Stored before onComplete runs, so a completion that calls FindCountryCode again gets the
        // stored answer. A status other than 200 stores nothing, and the next call asks the
        // service again.
        if (answer) _findCountryResponseDTO = std::make_shared<FindCountryResponseDTO>(*answer);
        onComplete(answer.value_or(FindCountryResponseDTO{}));
    };
    // The address is built from the settings and a fixed path. The key is escaped because a raw &
    // would end the value: a&b has to travel as a%26b. The fields list limits the answer to the
    // three values named.
    const std::string url =
        fmt::format("{}{}?fields=status,country,countryCode&key={}", Settings::GetString("geolocationHost"),
                    endpoints::GeolocationPath, Url::Escape(Settings::GetString("geolocationApiKey")));
    Http::Send(NewRequest(HttpMethod::Post, url), {this, onAnswer});
}

// The host comes from the settings, so the request is built with NewRequest and given to
// Http::Send directly. A response that fails the check completes with a default answer, so the
// caller is told in that case too.
void NetworkController::SurveyGetAssessmentRequest(const std::string& hexUserId, const std::string& apiKey,
                                                   Completion<SurveyGetAssessmentResponseDTO> onComplete) {
    const auto onAnswer = [this, onComplete](const HttpResponse& response) {
        std::optional<SurveyGetAssessmentResponseDTO> answer;
        if (CheckResponseValid(response)) answer = json::Read<SurveyGetAssessmentResponseDTO>(response.body);
        onComplete(answer.value_or(SurveyGetAssessmentResponseDTO{}));
    };
    HttpRequest request = NewRequest(HttpMethod::Get, fmt::format("{}{}?id={}", Settings::GetString("surveyHost"),
                                                                  endpoints::SurveyStatusPath, Url::Escape(hexUserId)));
    // The API key travels in a header and not in the query. It has to be added before the request
    // is moved into Http::Send, as the moved-from object must not be relied on afterwards.
    request.headers.emplace_back("Authorization", "Bearer " + apiKey);
    Http::Send(std::move(request), {this, onAnswer});
}

// Hands the completion to the churn model if one is set. Without a model nothing is called,
// onComplete included, so a caller must not depend on an answer to go on.
void NetworkController::GetLevelDesignChurnDataRequest(Callback<float> onComplete) {
    if (Models.Churn) Models.Churn(std::move(onComplete));
}

void NetworkController::GetRLDynamicDifficultyDataRequest(int level, int stars, int attempts, int timeLeft,
                                                          int itemsLeft, int nextLevelItemsGiven,
                                                          int nextLevelTimeGiven, const std::string& endingEvent,
                                                          bool timerUsed, int freezesUsed, bool magnetUsed,
                                                          int hintsUsed, float matchVelocity) {
    // The model is optional; without one the finished level is simply not reported.
    if (!Models.DifficultyAfterLevel) return;
    // Arguments are matched by position, and the first seven are all ints. Swapping two, say
    // timeLeft and itemsLeft, would compile and feed the model wrong figures, so keep this order
    // in step with the parameters.
    Models.DifficultyAfterLevel(level, stars, attempts, timeLeft, itemsLeft, nextLevelItemsGiven, nextLevelTimeGiven,
                                endingEvent, timerUsed, freezesUsed, magnetUsed, hintsUsed, matchVelocity);
}

}  // namespace tandix
