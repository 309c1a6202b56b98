#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace tandix {

/// A report that the tracker has not yet accepted.
struct PendingRequest {
    std::string endpoint;
    std::string payload;
    std::string guid;

    void Fields(json::Fields& f) { f("endpoint", endpoint)("payload", payload)("guid", guid); }
};

struct PendingRequestWrapper {
    std::vector<PendingRequest> requests;  // oldest first

    void Fields(json::Fields& f) { f("requests", requests); }
};

/// The web progress that a link carries.
struct DeeplinkData {
    std::string key1;
    std::string key2;
    std::string key3;
    std::string userId;
    int lastLevel = 0;

    void Fields(json::Fields& f) {
        f("key1", key1)("key2", key2)("key3", key3)("userId", userId)("lastLevel", lastLevel);
    }
};

struct RevudidInstall {
    std::string source;
    std::string data;

    void Fields(json::Fields& f) { f("source", source)("data", data); }
};

}  // namespace tandix
