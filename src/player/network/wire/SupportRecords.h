/*
 * Carries support log uploads with their download link, and the state of a survey assessment. The
 * support pair uses the common envelope, while the survey answer has its own code, message and
 * nested data.
 */
#pragma once

#include <string>

#include "player/network/wire/Envelope.h"

namespace tandix {

struct SendSupportLogRequestDTO : BaseRequestDTO {
    std::string supportLogData;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("supportLogData", supportLogData);
    }
};

struct SendSupportLogResponseDTO : BaseResponseDTO {
    std::string downloadURL;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("downloadURL", downloadURL);
    }
};

struct SurveyGetAssessmentResponseDataDTO {
    bool completed = false;
    bool disqualified = false;
    int completed_at = 0;

    void Fields(json::Fields& f) {
        f("completed", completed)("disqualified", disqualified)("completed_at", completed_at);
    }
};

struct SurveyGetAssessmentResponseDTO {
    // Unrelated to ReturnCodes: here 0 does not mean success.
    int code = -1;  // 200 when the survey service answered the question; -1 when no answer could be read
    std::string message;
    SurveyGetAssessmentResponseDataDTO data;

    void Fields(json::Fields& f) { f("code", code)("message", message)("data", data); }
};

}  // namespace tandix
