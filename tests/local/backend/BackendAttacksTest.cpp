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

// A device signs in when the game starts, and when it switches accounts: what its earlier sign-in held, session or ID
// token, no longer opens anything, while the account's other devices go on.
TEST_F(LocalBackendTest, ANewSignInOnADeviceEndsThatDevicesEarlierTokens) {
    const auto signIn = [&](std::string_view path, identity::Request request, const std::string& device) {
        request.device = device;
        const identity::Answer answer = Identity(path, request);
        EXPECT_TRUE(answer.success) << path << " " << answer.error;
        return Player{answer.userId, answer.session, Identity(identity::TokenPath, {.session = answer.session}).token};
    };
    const auto opens = [&](const Player& player) {
        return Code(Rename(player, "Ann")) == ReturnCodes::OK &&
               Identity(identity::TokenPath, {.session = player.session}).success;
    };
    const identity::Request ann{.email = "ann@example.com", .password = "open sesame"};
    const identity::Request bob{.email = "bob@example.com", .password = "open sesame"};
    const Player phone = signIn(identity::SignUpPath, ann, "phone");
    const Player tablet = signIn(identity::SignInPath, ann, "tablet");
    EXPECT_TRUE(opens(phone)) << "another device's sign-in ends nothing of the phone's";

    const Player phoneAgain = signIn(identity::SignInPath, ann, "phone");
    EXPECT_EQ(Code(Rename(phone, "Mallory")), ReturnCodes::Unauthorized) << "the phone's earlier ID token";
    EXPECT_FALSE(Identity(identity::TokenPath, {.session = phone.session}).success) << "the phone's earlier session";
    EXPECT_TRUE(opens(phoneAgain));
    EXPECT_TRUE(opens(tablet));

    // A social sign-in is a sign-in too; linking is not.
    const auto alex = Identity(identity::SocialProfilePath, {.provider = "facebook.com", .profile = "Alex"});
    const identity::Answer linked =
        Identity(identity::LinkPath, {.session = phoneAgain.session, .provider = "facebook.com", .proof = alex.token});
    ASSERT_TRUE(linked.success) << linked.error;
    EXPECT_TRUE(opens(phoneAgain));
    EXPECT_TRUE(Identity(identity::TokenPath, {.session = linked.session}).success);
    const Player social =
        signIn(identity::SocialSignInPath, {.provider = "facebook.com", .proof = alex.token}, "phone");
    EXPECT_EQ(social.userId, phoneAgain.userId);
    EXPECT_FALSE(opens(phoneAgain));
    EXPECT_FALSE(Identity(identity::TokenPath, {.session = linked.session}).success);
    EXPECT_TRUE(opens(social));

    // The tablet switches to another account: its sign-in to the first one ends, the phone's stays.
    signIn(identity::SignUpPath, bob, "laptop");
    const Player switched = signIn(identity::SignInPath, bob, "tablet");
    EXPECT_FALSE(opens(tablet));
    EXPECT_TRUE(opens(switched));
    EXPECT_TRUE(opens(social));

    EXPECT_FALSE(
        Identity(identity::SignInPath, {.email = ann.email, .password = "guessed", .device = "phone"}).success);
    EXPECT_TRUE(opens(social)) << "a failed sign-in ends nothing";
    // A game that names no device is one device of its account.
    const Player unnamed = signIn(identity::SignInPath, ann, "");
    const Player unnamedAgain = signIn(identity::SignInPath, ann, "");
    EXPECT_FALSE(opens(unnamed));
    EXPECT_TRUE(opens(unnamedAgain));
    EXPECT_TRUE(opens(social));
    EXPECT_TRUE(opens(switched)) << "nor of another account's";

    // An account keeps the sign-ins of its newest eight devices.
    for (int i = 0; i < 7; ++i) signIn(identity::SignInPath, ann, "device " + std::to_string(i));
    EXPECT_FALSE(opens(social)) << "the oldest of nine devices";
    EXPECT_TRUE(opens(unnamedAgain));
}

}  // namespace
}  // namespace tandix
