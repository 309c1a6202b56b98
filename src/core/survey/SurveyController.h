#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Component.h"

namespace tandix {

struct SurveyGetAssessmentResponseDTO;

/// The one-time survey of an outside service: opens its page, asks whether it was completed, and pays for that once.
class SurveyController : public Component {
public:
    static constexpr int RewardGold = 200;

    /// A failed request counts as not completed.
    Event<bool /*completed*/, int /*completedAt*/> OnSurveyAssessmentResponseReceived;

    void OpenSurvey();
    void CheckSurveyRewards();
    void OnSurveyGetAssessment(const SurveyGetAssessmentResponseDTO& answer);

    /// The name under which the service knows a player: the user id, enciphered, in hexadecimal.
    static std::string GetHexUserId(std::string_view userId);
};

}  // namespace tandix
