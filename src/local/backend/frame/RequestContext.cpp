/*
 * Keeps the state of features as JSON text in one table, a row per owner and document name, and
 * checks offered secrets against settings. The header's templates convert records to JSON and back
 * around ReadDocument and WriteDocument, so CreateTables has to run before either.
 */
#include "local/backend/frame/RequestContext.h"

#include <stdexcept>

#include "platform/crypto/Crypto.h"
#include "platform/storage/Database.h"

namespace tandix::backend {

bool RequestContext::MatchesSecret(std::string_view key, std::string_view offered) const {
    // Without the emptiness test, an empty offer would match a setting that is itself empty.
    return !offered.empty() && crypto::ConstantTimeEquals(Setting(key), offered);
}

void RequestContext::CreateTables(Database& database) {
    database.ExecuteScript(R"(
        CREATE TABLE IF NOT EXISTS documents (
            owner TEXT NOT NULL, name TEXT NOT NULL, content TEXT NOT NULL, PRIMARY KEY (owner, name));
    )");
}

void RequestContext::DeleteDocuments() {
    database.Execute("DELETE FROM documents WHERE owner = ?", {userId});
}

std::optional<json::Value> RequestContext::ReadDocument(std::string_view owner, std::string_view name) const {
    const auto row = database.QueryRow("SELECT content FROM documents WHERE owner = ? AND name = ?", {owner, name});
    if (!row) return std::nullopt;
    std::optional<json::Value> content = json::Parse(row->front().AsText());
    // Passing it off as absent would start the player from nothing, and the next sync would wipe their device.
    if (!content || !content->IsObject()) throw std::runtime_error("unreadable document " + std::string(name));
    return content;
}

void RequestContext::WriteDocument(std::string_view owner, std::string_view name, const json::Value& content) {
    // The primary key is (owner, name), so a second save replaces the whole earlier text and
    // merges nothing.
    database.Execute("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", {owner, name, json::Write(content)});
}

}  // namespace tandix::backend
