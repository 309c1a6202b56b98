// The level designers' store of designed levels. These admin requests carry no token and no signature: the key
// they send must equal the setting `localAdminKey`, and without that setting every one is refused.

#include "local/backend/Features.h"
#include "local/backend/frame/Router.h"
#include "platform/storage/Database.h"
#include "player/network/wire/LevelToolRecords.h"

namespace tandix::backend {
namespace {

// Saves and lists level designs per username through two plain POST routes. Both handlers parse
// the same request record in ReadAllowed and go on only if it returns one. Rows are keyed by
// username and level, so saving a level again replaces its earlier data.
constexpr const char* Tables = R"(
    CREATE TABLE IF NOT EXISTS editor_levels (
        username TEXT NOT NULL, level INTEGER NOT NULL, level_data TEXT NOT NULL, PRIMARY KEY (username, level));
)";

constexpr std::size_t LevelsBodyLimit = 8 * 1024 * 1024;  // a designer may save many large levels at once

// A body that does not parse and a key that does not match both come back as nullopt, so callers
// cannot tell the two apart.
std::optional<SaveEditorLevelRequestDTO> ReadAllowed(const RequestContext& context, const ServerRequest& request) {
    std::optional<SaveEditorLevelRequestDTO> read = json::Read<SaveEditorLevelRequestDTO>(request.body);
    if (!read || !context.MatchesSecret("localAdminKey", read->key)) return std::nullopt;
    return read;
}

ServerResponse SaveLevels(RequestContext& context, const ServerRequest& request) {
    BaseResponseDTO answer;
    const std::optional<SaveEditorLevelRequestDTO> save = ReadAllowed(context, request);
    if (!save) {
        answer.serverReturnCode = ReturnCodes::Unauthorized;
        answer.errorString = "Unauthorized";
        return ServerResponse::Json(json::Write(answer));
    }
    // A request without a data list counts as an empty one: nothing is written and the answer is
    // still OK.
    for (const LevelEditorSaveDTO& design : save->data.value_or(std::vector<LevelEditorSaveDTO>{})) {
        context.database.Execute("INSERT OR REPLACE INTO editor_levels (username, level, level_data) VALUES (?, ?, ?)",
                                 {save->username, design.level, design.levelData});
    }
    answer.serverReturnCode = ReturnCodes::OK;
    return ServerResponse::Json(json::Write(answer));
}

ServerResponse GetLevels(RequestContext& context, const ServerRequest& request) {
    GetEditorLevelResponseDTO answer;
    const std::optional<SaveEditorLevelRequestDTO> asked = ReadAllowed(context, request);
    // A refused request gets an answer with no levels and no error code, unlike SaveLevels. A
    // designer with nothing saved gets success with an empty list.
    if (asked) {
        answer.success = true;
        for (const SqlRow& row : context.database.Query(
                 "SELECT level, level_data FROM editor_levels WHERE username = ? ORDER BY level", {asked->username})) {
            LevelEditorSaveDTO design;
            design.level = row[0].AsInt();
            design.levelData = row[1].AsText();
            answer.levelArray.push_back(std::move(design));
        }
    }
    return ServerResponse::Json(json::Write(answer));
}

}  // namespace

void AddEditorLevelRoutes(Router& router) {
    router.AddTables(Tables);
    // The larger limit is set on the route that AddPlain returns, so it applies to saving and
    // leaves the fetch route as it was.
    router.AddPlain(HttpMethod::Post, endpoints::SaveEditorLevel.path, SaveLevels).bodyLimit = LevelsBodyLimit;
    router.AddPlain(HttpMethod::Post, endpoints::GetEditorLevel.path, GetLevels);
}

}  // namespace tandix::backend
