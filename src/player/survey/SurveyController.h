#pragma once

#include <optional>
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

    /// The name under which the service knows a player: the user id, enciphered, in hexadecimal. Empty when the
    /// id key cannot encipher, for then every player would share one name.
    std::string GetHexUserId(std::string_view userId) const;

private:
    void OnStart() override;

    static std::optional<std::string> Encrypt(std::string_view data, std::string_view key);
    static std::string ConvertByteArrayToHexString(std::string_view bytes);

    std::string _apiKey;        // 64 lower-case hexadecimal digits
    std::string _randomAesKey;  // 32 characters, the bytes of an AES-256 key
};

}  // namespace tandix
