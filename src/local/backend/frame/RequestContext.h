#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace tandix {
class Database;
}

namespace tandix::backend {

class Tokens;

// What a handler works with. It runs on the server's thread, inside the request's transaction, and must stay away
// from the engine (Settings, WallClock, Random, Log and the like).
//
// A feature keeps its per-player state as a document: any record with a `static constexpr DocumentName`. Documents
// go when the account is deleted.
//
//     auto state = context.Load<FreeGoldState>();
//     state.nextClaim = context.now + Cooldown;
//     context.Save(state);
struct RequestContext {
    Database& database;
    const Tokens& tokens;
    const json::Value& settings;  // as written: names in braces are not filled in
    std::string baseUrl;          // of this server
    std::int64_t now = 0;         // UTC, unix seconds; a 32-bit time of the wire saturates it
    std::string userId{};         // the caller, proven by token and signature; empty on a plain route
    std::string syncId{};         // see SyncIdHeader; empty when the request has none

    std::string Setting(std::string_view key) const { return settings[key].AsText(); }
    // Whether `offered` is the secret kept under that setting. A missing secret matches nothing.
    bool MatchesSecret(std::string_view key, std::string_view offered) const;

    // Any player's document, if it was ever saved.
    template <class Document>
    std::optional<Document> Find(std::string_view owner) const {
        const std::optional<json::Value> value = ReadDocument(owner, Document::DocumentName);
        return value ? json::FromValue<Document>(*value) : std::nullopt;
    }

    // The caller's document, or a new one.
    template <class Document>
    Document Load() const {
        return Find<Document>(userId).value_or(Document{});
    }

    template <class Document>
    void Save(const Document& document) {
        SaveFor(userId, document);
    }

    template <class Document>
    void SaveFor(std::string_view owner, const Document& document) {
        WriteDocument(owner, Document::DocumentName, json::ToValue(document));
    }

    void DeleteDocuments();
    static void CreateTables(Database& database);

private:
    std::optional<json::Value> ReadDocument(std::string_view owner, std::string_view name) const;
    void WriteDocument(std::string_view owner, std::string_view name, const json::Value& content);
};

}  // namespace tandix::backend
