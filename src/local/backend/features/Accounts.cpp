// The identity service: accounts with a password, their social links, and the ID tokens that the game's endpoints ask
// for. It also plays the social providers, by vouching for their made-up users.

#include <algorithm>
#include <limits>

#include "local/backend/Features.h"
#include "local/backend/IdentityProtocol.h"
#include "local/backend/features/SocialLinks.h"
#include "local/backend/frame/BodyOutline.h"
#include "local/backend/frame/Router.h"
#include "local/backend/frame/Tokens.h"
#include "platform/crypto/Crypto.h"
#include "platform/sdk/AuthCredential.h"
#include "platform/storage/Database.h"

namespace tandix::backend {
namespace {

using identity::Answer;
using identity::Request;

// The two keys of social_links state two rules: a social identity belongs to one account, and an
// account has one identity per provider. Link's OR REPLACE, Unlink's row count and LinkedUserId's
// single row rest on them, as SignUp's duplicate check rests on the unique email.
constexpr const char* Tables = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        user_id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE, salt TEXT NOT NULL, password_hash TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS social_links (
        provider TEXT NOT NULL, social_id TEXT NOT NULL, user_id TEXT NOT NULL,
        PRIMARY KEY (provider, social_id), UNIQUE (provider, user_id));
)";

// The game renews its token every half hour, but cannot while the machine sleeps, and must work on waking.
constexpr std::int64_t IdTokenLifetime = 8 * 24 * 3600;
constexpr std::int64_t SocialProofLifetime = 3600;
// The game's passwords are 62 hexadecimal digits, beyond guessing, so a modest work factor is enough.
constexpr int PasswordIterations = 4096;
constexpr std::size_t MinPasswordLength = 6;
constexpr std::size_t MaxEmailLength = 254;
// Hexadecimal digits kept of a SHA-256's 64, so 112 bits. Account ids and social ids are both cut
// to this length; another value would derive different ids from the same emails and profiles.
constexpr std::size_t IdLength = 28;

// The salt goes in as its stored hexadecimal text, not as the bytes behind it. A row keeps neither
// the digest nor the iteration count, so changing either here makes the existing hashes stop
// matching.
std::string HashPassword(const std::string& password, const std::string& salt) {
    return crypto::ToHex(crypto::Pbkdf2(crypto::Digest::Sha256, password, salt, PasswordIterations, 32));
}

// The provider is part of the purpose, so a proof is checked under the same provider it was issued
// for. SocialProfile and ProvenSocialId must both build the purpose here, or no proof would
// verify.
std::string ProofPurpose(std::string_view provider) {
    return "social " + std::string(provider);
}

Answer Failure(std::string error) {
    return {.error = std::move(error)};
}

// The session names its sign-in, and so do the ID tokens that it buys.
Answer SignedIn(const RequestContext& context, const std::string& userId, std::int64_t signIn) {
    // The largest expiry there is: time alone does not end a session.
    const Tokens::Claim forGood{userId, std::numeric_limits<std::int64_t>::max(), signIn};
    return {.success = true, .userId = userId, .session = context.tokens.Issue(Tokens::SessionPurpose, forGood)};
}

// A device signs in when the game starts, and when it changes accounts: what its earlier sign-in held is then its
// past, or a copy in someone else's hands.
Answer SignedInAnew(const RequestContext& context, const std::string& userId, const Request& request) {
    return SignedIn(context, userId, context.tokens.SignIn(userId, request.device));
}

// An unknown email is a success with no providers added, not an error. For a known one "password"
// comes first without a lookup, since an account row cannot exist without a password hash.
Answer Providers(RequestContext& context, const Request& request, const Tokens::Claim&) {
    const auto account = context.database.QueryRow("SELECT user_id FROM accounts WHERE email = ?", {request.email});
    if (!account) return {.success = true};
    Answer answer{.success = true, .providers = {"password"}};
    const auto links = context.database.Query("SELECT provider FROM social_links WHERE user_id = ?", {account->at(0)});
    for (const SqlRow& link : links) answer.providers.push_back(link[0].AsText());
    return answer;
}

// The default claim lets SignIn call this directly; the table of operations still passes all three
// arguments.
Answer SignUp(RequestContext& context, const Request& request, const Tokens::Claim& = {}) {
    if (request.email.find('@') == std::string::npos || request.email.size() > MaxEmailLength) {
        return Failure("INVALID_EMAIL");
    }
    if (request.password.size() < MinPasswordLength) return Failure("WEAK_PASSWORD");
    // Derived rather than drawn, so that a seeded run of the game repeats exactly.
    const std::string userId = crypto::Sha256Hex(request.email).substr(0, IdLength);
    const std::string salt = crypto::ToHex(crypto::RandomBytes(16));
    // The insert itself is the duplicate check: a taken email is ignored and counts 0 rows, so no
    // separate lookup can go stale before the write.
    const int added = context.database.Execute("INSERT OR IGNORE INTO accounts VALUES (?, ?, ?, ?)",
                                               {userId, request.email, salt, HashPassword(request.password, salt)});
    return added == 1 ? SignedInAnew(context, userId, request) : Failure("EMAIL_EXISTS");
}

// An unknown email becomes a new account here, so a sign-in can also answer with SignUp's errors,
// such as WEAK_PASSWORD.
Answer SignIn(RequestContext& context, const Request& request, const Tokens::Claim&) {
    const auto account =
        context.database.QueryRow("SELECT user_id, salt, password_hash FROM accounts WHERE email = ?", {request.email});
    // A game that has its keys never signs up again, so a lost database would lock it out for good.
    if (!account) return SignUp(context, request);
    // The given password is hashed with the account's own salt, and the comparison takes no less
    // time when the first digits already differ.
    const bool matches =
        crypto::ConstantTimeEquals(HashPassword(request.password, account->at(1).AsText()), account->at(2).AsText());
    return matches ? SignedInAnew(context, account->at(0).AsText(), request) : Failure("INVALID_LOGIN_CREDENTIALS");
}

Answer SocialSignIn(RequestContext& context, const Request& request, const Tokens::Claim&) {
    const auto socialId = ProvenSocialId(context, request.provider, request.proof);
    // A bad proof and an identity linked to no account both end as nothing and get the same error.
    // Unlike SignIn, this creates no account.
    const auto userId = socialId ? LinkedUserId(context, request.provider, *socialId) : std::nullopt;
    return userId ? SignedInAnew(context, *userId, request) : Failure("INVALID_CREDENTIAL");
}

Answer Link(RequestContext& context, const Request& request, const Tokens::Claim& session) {
    const auto socialId = ProvenSocialId(context, request.provider, request.proof);
    if (!socialId) return Failure("INVALID_CREDENTIAL");
    // This must come before the write: OR REPLACE would otherwise take the identity's row away
    // from another account. After it, the only row that can be replaced is this account's earlier
    // link with the same provider.
    if (const auto owner = LinkedUserId(context, request.provider, *socialId)) {
        return Failure(
            std::string(*owner == context.userId ? AuthErrors::AlreadyLinked : AuthErrors::AlreadyAssociated));
    }
    // An account has one link per provider; the one made last is the one its player expects to work.
    context.database.Execute("INSERT OR REPLACE INTO social_links VALUES (?, ?, ?)",
                             {request.provider, *socialId, context.userId});
    // Keeps the session's sign-in number instead of drawing a new one, as linking is not a new
    // sign-in.
    return SignedIn(context, context.userId, session.signIn);
}

Answer Unlink(RequestContext& context, const Request& request, const Tokens::Claim& session) {
    // At most one row can match, so 0 means that there was no such link. The account and its
    // password stay.
    const int removed = context.database.Execute("DELETE FROM social_links WHERE provider = ? AND user_id = ?",
                                                 {request.provider, context.userId});
    return removed == 1 ? SignedIn(context, context.userId, session.signIn) : Failure("NO_SUCH_PROVIDER");
}

// The token carries the session's sign-in number and runs for 691200 seconds from now.
Answer IdToken(RequestContext& context, const Request&, const Tokens::Claim& session) {
    const Tokens::Claim claim{context.userId, context.now + IdTokenLifetime, session.signIn};
    return {.success = true, .token = context.tokens.Issue(Tokens::IdPurpose, claim)};
}

Answer SocialProfile(RequestContext& context, const Request& request, const Tokens::Claim&) {
    if (std::ranges::count(identity::Profiles, request.profile) == 0) return Failure("UNKNOWN_PROFILE");
    // Nothing is stored: the same provider and profile give the same id each time. The slash keeps
    // "ab" with "c" apart from "a" with "bc".
    const std::string socialId = crypto::Sha256Hex(request.provider + '/' + request.profile).substr(0, IdLength);
    const Tokens::Claim claim{socialId, context.now + SocialProofLifetime};
    // This userId is the social id, not an account's; Link or SocialSignIn ties the proof to an
    // account.
    return {.success = true, .userId = socialId, .token = context.tokens.Issue(ProofPurpose(request.provider), claim)};
}

struct Operation {
    std::string_view path;
    Answer (*run)(RequestContext&, const Request&, const Tokens::Claim& session);
    // When true, Run has checked the session and set context.userId before `run` is called. Link,
    // Unlink and IdToken depend on that; the others receive an empty claim.
    bool needsSession;
};

constexpr Operation Operations[] = {
    {identity::ProvidersPath, Providers, false},
    {identity::SignUpPath, SignUp, false},
    {identity::SignInPath, SignIn, false},
    {identity::SocialSignInPath, SocialSignIn, false},
    {identity::SocialProfilePath, SocialProfile, false},
    {identity::LinkPath, Link, true},
    {identity::UnlinkPath, Unlink, true},
    {identity::TokenPath, IdToken, true},
};

// Text that is not JSON and JSON that does not fit a Request are refused alike, before any
// operation runs.
Answer Run(const Operation& operation, RequestContext& context, const std::string& body) {
    const std::optional<json::Value> value = ParseBody(body);
    const std::optional<Request> request = value ? json::FromValue<Request>(*value) : std::nullopt;
    if (!request) return Failure("MALFORMED_REQUEST");
    Tokens::Claim session;
    if (operation.needsSession) {
        // Read hands back the whole claim, whose sign-in number the operations pass on, so the
        // expiry is checked separately.
        const auto claim = context.tokens.Read(Tokens::SessionPurpose, request->session);
        if (!claim || !claim->IsValidAt(context.now)) return Failure("INVALID_SESSION");
        session = *claim;
        // The account acted on comes from the session's claim, not from a field of the request.
        context.userId = session.subject;
    }
    return operation.run(context, *request, session);
}

}  // namespace

std::optional<std::string> ProvenSocialId(const RequestContext& context, std::string_view provider,
                                          std::string_view proof) {
    // What comes back is the proof's subject, which SocialProfile set to the social id; an expired
    // proof yields nothing.
    return context.tokens.Verify(ProofPurpose(provider), proof, context.now);
}

std::optional<std::string> LinkedUserId(const RequestContext& context, std::string_view provider,
                                        std::string_view socialId) {
    const auto link = context.database.QueryRow("SELECT user_id FROM social_links WHERE provider = ? AND social_id = ?",
                                                {provider, socialId});
    if (!link) return std::nullopt;
    return link->front().AsText();
}

// Removes the links with every provider and leaves the accounts row. The caller must have set
// context.userId.
void DeleteSocialLinks(RequestContext& context) {
    context.database.Execute("DELETE FROM social_links WHERE user_id = ?", {context.userId});
}

void AddAccountRoutes(Router& router) {
    router.AddTables(Tables);
    for (const Operation& operation : Operations) {
        router.AddPlain(HttpMethod::Post, operation.path,
                        [operation](RequestContext& context, const ServerRequest& request) {
                            // Refusals travel as successes do, as an Answer in the JSON body, so a
                            // caller has to look at its fields.
                            return ServerResponse::Json(json::Write(Run(operation, context, request.body)));
                        });
    }
}

}  // namespace tandix::backend
