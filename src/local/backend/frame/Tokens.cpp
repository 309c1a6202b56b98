#include "local/backend/frame/Tokens.h"

#include <fmt/core.h>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Database.h"

namespace tandix::backend {

Tokens::Tokens(Database& database) {
    database.ExecuteScript("CREATE TABLE IF NOT EXISTS token_key (id INTEGER PRIMARY KEY, value TEXT NOT NULL)");
    database.Execute("INSERT OR IGNORE INTO token_key VALUES (1, ?)", {crypto::ToHex(crypto::RandomBytes(32))});
    _key = database.QueryRow("SELECT value FROM token_key").value().front().AsText();
}

std::string Tokens::Issue(std::string_view purpose, const Claim& claim) const {
    const std::string statement = fmt::format("{}.{}", claim.subject, claim.expiresAt);
    const std::string mac = crypto::Hmac(crypto::Digest::Sha256, _key, fmt::format("{}\n{}", purpose, statement));
    return statement + '.' + crypto::ToHex(mac);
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
