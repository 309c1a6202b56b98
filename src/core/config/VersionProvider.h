#pragma once

#include <string>

#include "platform/json/Json.h"
#include "platform/storage/Files.h"

namespace tandix {

/// What a build server may stamp into the asset "Version.json".
struct VersionProvider {
    std::string commit = "none-auto";
    std::string buildNumber = "1";
    std::string versionNumber = "1245";

    static VersionProvider Load() {
        return json::Read<VersionProvider>(Files::ReadAsset("Version.json").value_or("")).value_or(VersionProvider());
    }

    void Fields(json::Fields& f) { f("commit", commit)("buildNumber", buildNumber)("versionNumber", versionNumber); }
};

}  // namespace tandix
