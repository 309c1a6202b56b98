/*
 * Loads the shipped settings and the data folder's override into one JSON object on first use and
 * answers reads from it. GetString also replaces names in braces by the settings they name; the
 * other getters do no such filling. Set changes that object in memory, not the files.
 */
#include "platform/storage/Settings.h"

#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

constexpr std::string_view FileName = "settings.json";

/// How far a setting may name one that names another. It also ends circles.
constexpr int MaxNamingDepth = 4;

struct SettingsState {
    json::Value values;
};

json::Value& Values() {
    json::Value& values = Global<SettingsState>().values;
    // LoadOverlaid returns an object even if both files fail, so this runs once. Logging comes
    // after the assignment, so that a listener reading a setting does not load again.
    if (values.IsNull()) {
        std::string error;
        values = Settings::LoadOverlaid(Files::AssetPath(FileName), Files::DataPath(FileName), &error);
        if (!error.empty()) Log::Error("{}", error);
    }
    return values;
}

// Names that match no setting stay in their braces. With a = "{a}", each round puts the same text
// back until depth 0 returns it, and the result is "{a}".
std::string FillInNames(std::string content, int depth) {
    if (depth == 0 || !text::Contains(content, "{")) return content;
    for (const auto& [key, value] : Values().Members()) {
        const std::string name = "{" + key + "}";
        if (text::Contains(content, name))
            content = text::ReplaceAll(content, name, FillInNames(value.AsText(), depth - 1));
    }
    return content;
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    // The fallback is filled in too.
    return FillInNames(Get(key).AsText(fallback), MaxNamingDepth);
}

int Settings::GetInt(std::string_view key, int fallback) {
    return Get(key).AsInt(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    return Get(key).AsBool(fallback);
}

const json::Value& Settings::Get(std::string_view key) {
    return Values()[key];
}

const json::Value& Settings::All() {
    return Values();
}

void Settings::Set(std::string_view key, json::Value value) {
    // Values() loads the files first, so they cannot later cover what is set here.
    Values().Set(key, std::move(value));
}

json::Value Settings::LoadOverlaid(const std::string& shippedPath, const std::string& overridePath,
                                   std::string* error) {
    json::Value values = json::Value::Object();
    const auto lay = [&](const std::string& path) {
        std::string reason = "not a readable JSON object";
        const auto content = Files::Read(path);
        const auto layer = content ? json::Parse(*content, &reason) : std::nullopt;
        if (layer && layer->IsObject())
            values.Overlay(*layer);
        else if (error)
            *error = "Ignoring " + path + ": " + reason;
    };
    lay(shippedPath);
    // The override is optional, so its absence is no error, unlike that of the shipped file.
    if (Files::Exists(overridePath)) lay(overridePath);
    return values;
}

}  // namespace tandix
