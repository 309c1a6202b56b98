#include "local/backend/frame/Tokens.h"

#include <fmt/core.h>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Database.h"

namespace tandix::backend {

Tokens::Tokens(Database& database) : _database(database) {
    database.ExecuteScript(
        "CREATE TABLE IF NOT EXISTS token_key (id INTEGER PRIMARY KEY, value TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS token_sign_ins (subject TEXT PRIMARY KEY, count INTEGER NOT NULL);");
    database.Execute("INSERT OR IGNORE INTO token_key VALUES (1, ?)", {crypto::ToHex(crypto::RandomBytes(32))});
    _key = database.QueryRow("SELECT value FROM token_key").value().front().AsText();
}

std::string Tokens::PurposeFor(std::string_view purpose, std::string_view subject) const {
    if (purpose != IdPurpose && purpose != SessionPurpose) return std::string(purpose);
    const auto row = _database.QueryRow("SELECT count FROM token_sign_ins WHERE subject = ?", {subject});
    // Before the first sign-in that ends some, the tokens are those that an older server issued.
    if (!row || row->front().AsInt64() == 0) return std::string(purpose);
    return fmt::format("{} {}", purpose, row->front().AsInt64());
}

std::string Tokens::Issue(std::string_view purpose, const Claim& claim) const {
    const std::string statement = fmt::format("{}.{}", claim.subject, claim.expiresAt);
    const std::string covered = fmt::format("{}\n{}", PurposeFor(purpose, claim.subject), statement);
    return statement + '.' + crypto::ToHex(crypto::Hmac(crypto::Digest::Sha256, _key, covered));
}

void Tokens::EndSessionsOf(std::string_view subject) const {
    _database.Execute("INSERT INTO token_sign_ins VALUES (?, 1) ON CONFLICT (subject) DO UPDATE SET count = count + 1",
                      {subject});
}

std::optional<Tokens::Claim> Tokens::Read(std::string_view purpose, std::string_view token) const {
    const std::vector<std::string> parts = text::Split(token, '.');
    if (parts.size() != 3) return std::nullopt;
    Claim claim{parts[0], text::ParseInt64(parts[1]).value_or(0)};
    if (!crypto::ConstantTimeEquals(Issue(purpose, claim), token)) return std::nullopt;
    return claim;
}

std::optional<std::string> Tokens::Verify(std::string_view purpose, std::string_view token, std::int64_t now) const {
    const std::optional<Claim> claim = Read(purpose, token);
    if (!claim || !claim->IsValidAt(now)) return std::nullopt;
    return claim->subject;
}

}  // namespace tandix::backend
