// The survey service: a one-question page for the browser, and the status query that the game makes afterwards.

#include "local/backend/Features.h"
#include "local/backend/frame/Router.h"
#include "local/backend/frame/WebPage.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Database.h"
#include "player/network/wire/SupportRecords.h"

namespace tandix::backend {
namespace {

constexpr std::string_view PagePath = "/survey";
// Counted in hex digits, so an id stands for at most 128 bytes.
constexpr std::size_t MaxIdLength = 256;

// The form posts back to the page's own address, so the player's id never has to be written into it.
constexpr std::string_view Question = R"(<h1>What do you play for?</h1><form method="post">
<button>To relax</button><button>For the challenge</button><button>To collect things</button></form>)";
constexpr std::string_view Thanks = "<h1>Thank you!</h1><p>Go back to the game for your reward.</p>";

// Serves both methods: GET shows the question, POST notes the answer and shows the thanks. The
// buttons carry no name, so the form sends no choice, and the row tells only that this id answered
// and when.
ServerResponse ShowPage(RequestContext& context, const ServerRequest& request) {
    const std::string id = request.target.Parameter("playerid").value_or("");
    if (id.empty() || id.size() > MaxIdLength || !crypto::FromHex(id))
        return ServerResponse::Text(400, "Unknown player");
    const bool isAnswered = request.method == HttpMethod::Post;
    // A second post for the same id keeps the first time and still gets the thanks.
    if (isAnswered) context.database.Execute("INSERT OR IGNORE INTO surveys VALUES (?, ?)", {id, context.now});
    return WebPage("Tandix survey", isAnswered ? Thanks : Question);
}

ServerResponse Status(RequestContext& context, const ServerRequest& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string authorization = request.Header("authorization");
    // The scheme is tested first, so the cut after it stays within the header's text.
    if (!authorization.starts_with(Scheme) ||
        !context.MatchesSecret("surveyApiKey", authorization.substr(Scheme.size()))) {
        return ServerResponse::Text(401, "Unknown key");
    }
    const auto survey = context.database.QueryRow("SELECT completed_at FROM surveys WHERE player_id = ?",
                                                  {request.target.Parameter("id").value_or("")});
    // An id without a row still gets a 200, with the data left at its defaults, so the caller must
    // go by the data and not by the code.
    SurveyGetAssessmentResponseDTO answer{200, "OK", {}};
    if (survey) answer.data = {.completed = true, .completed_at = Saturate(survey->front().AsInt64())};
    return ServerResponse::Json(json::Write(answer));
}

}  // namespace

void AddSurveyRoutes(Router& router) {
    router.AddTables("CREATE TABLE IF NOT EXISTS surveys (player_id TEXT PRIMARY KEY, completed_at INTEGER NOT NULL)");
    router.AddPlain(HttpMethod::Get, PagePath, ShowPage);
    // The form posts to the address it was loaded from, query included, so this path needs both
    // methods for playerid to reach ShowPage again.
    router.AddPlain(HttpMethod::Post, PagePath, ShowPage);
    router.AddPlain(HttpMethod::Get, endpoints::SurveyStatusPath, Status);
}

}  // namespace tandix::backend
