#pragma once

#include <string>

#include "platform/json/Json.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix {

struct BaseRequestDTO {
    std::string salt;  // fresh for every request, and part of its signature

    void Fields(json::Fields& f) { f("salt", salt); }
};

// A default-constructed answer stands for "no usable answer".
struct BaseResponseDTO {
    std::string salt;  // chosen by the server, and part of the signature of its answer
    ReturnCodes serverReturnCode = ReturnCodes::InternalServerError;
    std::string errorString;

    bool IsOk() const { return serverReturnCode == ReturnCodes::OK; }

    void Fields(json::Fields& f) { f("salt", salt)("serverReturnCode", serverReturnCode)("errorString", errorString); }
};

// Admin requests prove themselves with a key in place of a signature and a session.
struct AdminRequestBaseDTO {
    std::string key;

    void Fields(json::Fields& f) { f("key", key); }
};

}  // namespace tandix
