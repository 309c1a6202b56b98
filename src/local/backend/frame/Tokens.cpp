/*
 * Issues and checks HMAC-signed tokens of the form subject.expiresAt.signature, with a key kept in
 * the database. SignIn records a device's sign-in and returns the number its claims carry. Read
 * recomputes a token through Issue for each sign-in its subject still has, so deleting a row of
 * sign_ins ends the tokens bound to it.
 */
#include "local/backend/frame/Tokens.h"

#include <fmt/core.h>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Database.h"

namespace tandix::backend {

Tokens::Tokens(Database& database) : _database(database) {
    database.ExecuteScript(
        "CREATE TABLE IF NOT EXISTS token_key (id INTEGER PRIMARY KEY, value TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS sign_ins (number INTEGER PRIMARY KEY AUTOINCREMENT, device TEXT NOT NULL, "
        "subject TEXT NOT NULL);"
        "CREATE INDEX IF NOT EXISTS sign_ins_of_subject ON sign_ins (subject);"
        "CREATE INDEX IF NOT EXISTS sign_ins_of_device ON sign_ins (device);");
    // Row 1 is written only once: on later starts the fresh random key is ignored and the stored
    // one is read back, so earlier tokens stay genuine.
    database.Execute("INSERT OR IGNORE INTO token_key VALUES (1, ?)", {crypto::ToHex(crypto::RandomBytes(32))});
    _key = database.QueryRow("SELECT value FROM token_key").value().front().AsText();
}

std::string Tokens::Issue(std::string_view purpose, const Claim& claim) const {
    const std::string statement = fmt::format("{}.{}", claim.subject, claim.expiresAt);
    // Purpose and sign-in are signed but not written in the token. For subject "ann", expiry 900
    // and sign-in 5, a session signs "session 5", a newline and "ann.900"; with sign-in 0 the
    // first line is just "session".
    const std::string covered = claim.signIn == 0 ? fmt::format("{}\n{}", purpose, statement)
                                                  : fmt::format("{} {}\n{}", purpose, claim.signIn, statement);
    return statement + '.' + crypto::ToHex(crypto::Hmac(crypto::Digest::Sha256, _key, covered));
}

std::int64_t Tokens::SignIn(std::string_view subject, std::string_view device) const {
    // A named device loses its sign-ins under every subject; an empty device name loses only this
    // subject's.
    _database.Execute("DELETE FROM sign_ins WHERE device = ? AND (subject = ? OR device <> '')", {device, subject});
    // The numbers are never drawn again, so a sign-in that ended stays ended.
    _database.Execute("INSERT INTO sign_ins (device, subject) VALUES (?, ?)", {device, subject});
    const std::int64_t number = _database.QueryRow("SELECT last_insert_rowid()").value().front().AsInt64();
    // The row just inserted has the highest number, so it is always among those kept.
    _database.Execute(
        "DELETE FROM sign_ins WHERE subject = ? AND number NOT IN "
        "(SELECT number FROM sign_ins WHERE subject = ? ORDER BY number DESC LIMIT ?)",
        {subject, subject, MaxSignInsKept});
    return number;
}

std::optional<Tokens::Claim> Tokens::Read(std::string_view purpose, std::string_view token) const {
    const std::vector<std::string> parts = text::Split(token, '.');
    if (parts.size() != 3) return std::nullopt;
    // An expiry that does not parse becomes 0; the token issued again then differs from the
    // offered text and is refused.
    Claim claim{parts[0], text::ParseInt64(parts[1]).value_or(0)};
    std::vector<std::int64_t> signIns{0};
    if (purpose == IdPurpose || purpose == SessionPurpose) {
        // Until its first sign-in here, a subject's tokens are those that an older server issued.
        const auto rows = _database.Query("SELECT number FROM sign_ins WHERE subject = ?", {claim.subject});
        if (!rows.empty()) signIns.clear();
        for (const SqlRow& row : rows) signIns.push_back(row.front().AsInt64());
    }
    // The token does not tell its sign-in, so each candidate is tried until one reproduces the
    // whole token.
    for (const std::int64_t signIn : signIns) {
        claim.signIn = signIn;
        if (crypto::ConstantTimeEquals(Issue(purpose, claim), token)) return claim;
    }
    return std::nullopt;
}

std::optional<std::string> Tokens::Verify(std::string_view purpose, std::string_view token, std::int64_t now) const {
    const std::optional<Claim> claim = Read(purpose, token);
    if (!claim || !claim->IsValidAt(now)) return std::nullopt;
    return claim->subject;
}

}  // namespace tandix::backend
