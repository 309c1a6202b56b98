// What a hostile or broken program on the machine can do to the backend, over real sockets.

#include <sys/resource.h>
#include <filesystem>
#include <limits>
#include <vector>

#include "local/backend/LocalBackendFixture.h"

namespace tandix {
namespace {

using json::Value;

std::string StatusLine(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

TEST_F(LocalBackendTest, AnswersUnknownTransferCodings400) {
    const std::pair<const char*, const char*> codings[] = {
        {"gzip", "HTTP/1.1 400 Bad Request"},
        {"gzip, chunked", "HTTP/1.1 400 Bad Request"},
        {"chunked, chunked", "HTTP/1.1 400 Bad Request"},
        {"identity", "HTTP/1.1 400 Bad Request"},
        {"Chunked", "HTTP/1.1 404 Not Found"},
    };
    for (const auto& [coding, status] : codings) {
        RawConnection connection(server->Port());
        connection.Write(std::string("POST /nowhere HTTP/1.1\r\nHost: tandix\r\nTransfer-Encoding: ") + coding +
                         "\r\n\r\n0\r\n\r\n");
        EXPECT_EQ(StatusLine(connection.ReadToEnd()), status) << coding;
    }
}

TEST_F(LocalBackendTest, RefusesABodyTooLargeForItsPathBeforeReadingIt) {
    RawConnection connection(server->Port());
    connection.Write(std::string("POST ") + NicknamePath +
                     " HTTP/1.1\r\nHost: tandix\r\nContent-Length: 2000000\r\nExpect: 100-continue\r\n\r\n");
    EXPECT_EQ(StatusLine(connection.ReadToEnd()), "HTTP/1.1 413 Payload Too Large");
}

// Even a signed body is bounded in what it costs to parse: a support log may be large, but only as one text.
TEST_F(LocalBackendTest, RefusesABodyOfTooManyValues) {
    const Player ann = SignUp("ann");
    std::string lists = R"({"supportLogData":"log","padding":[)";
    while (lists.size() < 8'000'000) lists += "[],";
    lists += "[]]}";
    EXPECT_EQ(Send("/helpshiftApp/supportLog", Signed(ann, lists)).status, 413);
    HttpRequest unproven = Signed(ann, lists);
    unproven.headers.clear();
    EXPECT_EQ(Send("/helpshiftApp/supportLog", unproven).status, 413);
    EXPECT_EQ(Code(Rename(ann, "Ann")), ReturnCodes::OK);
}

TEST_F(LocalBackendTest, ClosesAConnectionWhoseHeaderIsLate) {
    limits.headerDeadline = std::chrono::milliseconds(200);
    StartServer();
    RawConnection slow(server->Port());
    slow.Write("POST /app/profanityCheck HTTP/1.1\r\nHost: tandix\r\n");
    EXPECT_TRUE(slow.IsClosedByServer());
}

std::size_t OpenFileDescriptors() {
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

// Sets the process's limit of open files for as long as it lives.
class FileLimit {
public:
    explicit FileLimit(std::size_t files) {
        getrlimit(RLIMIT_NOFILE, &_saved);
        rlimit lowered = _saved;
        lowered.rlim_cur = std::min<rlim_t>(files, _saved.rlim_max);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    FileLimit(const FileLimit&) = delete;
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &_saved); }

private:
    rlimit _saved{};
};

// More idle connections than the process has files for: the ones that were open longest make room for the others.
TEST_F(LocalBackendTest, KeepsServingThroughMoreIdleConnectionsThanItHasFiles) {
    constexpr std::size_t Idle = 300;
    limits.maxConnections = 32;
    StartServer();
    const FileLimit limit(OpenFileDescriptors() + Idle + limits.maxConnections + 48);

    std::vector<RawConnection> idle;
    for (std::size_t i = 0; i < Idle; ++i) {
        RawConnection& connection = idle.emplace_back(server->Port());
        ASSERT_TRUE(connection.Write("POST /app/profanityCheck HTTP/1.1\r\nHost: tandix\r\n")) << i;
    }
    EXPECT_EQ(Send("/nowhere").status, 404);
    EXPECT_TRUE(idle.front().IsClosedByServer());
}

// Peers who send their requests promptly wait for room rather than push each other out.
TEST_F(LocalBackendTest, AnswersABurstOfMorePeersThanItHasConnectionsFor) {
    constexpr int Peers = 100;
    limits.maxConnections = 8;
    StartServer();
    std::vector<HttpResponse> answers(Peers);
    for (int i = 0; i < Peers; ++i) {
        // A sign-up takes the server a while, so that the peers come faster than it answers.
        const identity::Request account{.email = std::to_string(i) + "@example.com", .password = "open sesame"};
        Http::Send({.method = HttpMethod::Post,
                    .url = server->BaseUrl() + std::string(identity::SignUpPath),
                    .body = json::Write(account)},
                   {Unowned, [&answers, i](const HttpResponse& answer) { answers[i] = answer; }});
    }
    Http::WaitForLoopback();
    StepFrames(2);
    for (int i = 0; i < Peers; ++i) EXPECT_EQ(answers[i].status, 200) << i << ": " << answers[i].error;
}

TEST_F(LocalBackendTest, KeepsTimeBeyondTheYear2038) {
    now = 2208988800;  // 1 January 2040
    const HttpResponse answer = Send("/nowhere");
    EXPECT_EQ(answer.Header("date").value_or(""), "Sun, 01 Jan 2040 00:00:00 GMT");

    const Player ann = SignUp("ann");
    EXPECT_EQ(Code(Call(ann, "/app/claimFreeGold")), ReturnCodes::OK);
    now += 60;
    EXPECT_EQ(Code(Call(ann, "/app/claimFreeGold")), ReturnCodes::AlreadyClaimed);
    now += 7 * 3600;
    EXPECT_EQ(Code(Call(ann, "/app/claimFreeGold")), ReturnCodes::OK);

    EXPECT_EQ(Code(Rename(ann, "Ann")), ReturnCodes::OK);
    now += 30 * 24 * 3600;
    EXPECT_EQ(Code(Rename(ann, "Mallory")), ReturnCodes::Unauthorized);
}

// The star tournament's end is its start and two days, in the 32-bit time of the wire: never before its start.
TEST_F(LocalBackendTest, TheStarTournamentEndsAfterNowAnHourBefore2038) {
    now = std::numeric_limits<int>::max() - 3600;
    const Player ann = SignUpPlaying("ann", 30);
    const Value joined = Call(ann, "/app/getTournamentData", Value::Object({{"tournamentActive", true}}));
    ASSERT_EQ(Code(joined), ReturnCodes::OK) << json::Write(joined);
    EXPECT_GT(joined["tournamentData"]["endTimestamp"].AsInt(), now.load()) << json::Write(joined["tournamentData"]);
    EXPECT_TRUE(joined["isJoinedToTournament"].AsBool());
    EXPECT_FALSE(joined["isTournamentFinished"].AsBool());
}

// A device signs in when the game starts: whatever the account's earlier sign-ins hold, session or ID token, no longer
// opens it, be it the device's own past or someone else's copy.
TEST_F(LocalBackendTest, ANewSignInEndsTheAccountsEarlierTokens) {
    const identity::Request keys{.email = "ann@example.com", .password = "open sesame"};
    const Player before = SignUp("ann");
    ASSERT_EQ(Code(Rename(before, "Ann")), ReturnCodes::OK);

    const identity::Answer again = Identity(identity::SignInPath, keys);
    ASSERT_TRUE(again.success) << again.error;
    const Player after{again.userId, again.session, Identity(identity::TokenPath, {.session = again.session}).token};
    EXPECT_EQ(Code(Rename(before, "Mallory")), ReturnCodes::Unauthorized) << "the earlier ID token";
    EXPECT_FALSE(Identity(identity::TokenPath, {.session = before.session}).success) << "the earlier session";
    EXPECT_EQ(Code(Rename(after, "Anna")), ReturnCodes::OK);
    EXPECT_EQ(NameOf(after), "Anna");

    // A social sign-in into the account is a sign-in too; linking on the device is not.
    const auto alex = Identity(identity::SocialProfilePath, {.provider = "facebook.com", .profile = "Alex"});
    const identity::Answer linked =
        Identity(identity::LinkPath, {.session = after.session, .provider = "facebook.com", .proof = alex.token});
    ASSERT_TRUE(linked.success) << linked.error;
    EXPECT_EQ(Code(Rename(after, "Anne")), ReturnCodes::OK);
    const identity::Answer social =
        Identity(identity::SocialSignInPath, {.provider = "facebook.com", .proof = alex.token});
    ASSERT_TRUE(social.success) << social.error;
    EXPECT_EQ(Code(Rename(after, "Mallory")), ReturnCodes::Unauthorized);
    EXPECT_TRUE(Identity(identity::TokenPath, {.session = social.session}).success);
    EXPECT_FALSE(Identity(identity::SignInPath, {.email = keys.email, .password = "guessed"}).success);
    EXPECT_TRUE(Identity(identity::TokenPath, {.session = social.session}).success) << "a failed sign-in ends nothing";
}

}  // namespace
}  // namespace tandix
