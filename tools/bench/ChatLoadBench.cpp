/*
 * Puts a local chat server under the load of 500 members in 50 teams and reports how fast it
 * acknowledges their texts: alone, beside 200 players who post their progress, and beside one
 * member who floods. Accounts and teams are made first over HTTP; then the sockets, the syncing
 * players and the coroutine that times the phases run on one io_context. They share the fields of
 * one Load without locks, because a single thread runs that context. A phase changes by setting
 * flags and pointing to another list of times; clearing the chatting flag at the end lets the
 * sockets' coroutines finish.
 */
#include "bench/ChatLoadBench.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "local/backend/LocalBackend.h"
#include "platform/crypto/Crypto.h"
#include "platform/json/Json.h"
#include "platform/net/SocketIoPackets.h"
#include "platform/net/Url.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Settings.h"
#include "player/network/wire/ChatRecords.h"

namespace tandix {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// With about two seconds between a member's texts, 500 members send some 250 texts a second, or
// about 5,000 in a phase of 20 seconds.
constexpr int Teams = 50;
constexpr int PerTeam = 10;
constexpr int Syncers = 200;
constexpr auto PhaseTime = 20s;
constexpr auto AckPatience = 10s;
constexpr auto JoinSpread = 5s;
constexpr auto FloodTime = 15s;
constexpr int FloodSockets = 4;
constexpr std::size_t FloodTextBytes = 4000;

// The server takes at most so many connections from one address: the load comes from sixteen, as from many players.
tcp::endpoint From(int number) {
    return {asio::ip::make_address_v4(fmt::format("127.0.0.{}", 10 + number % 16)), 0};
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Of the values, to a tenth; an unanswered text counts as endless, and shows as -1.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // The index is cut to a whole number and kept inside the list: of 200 values, 0.99 picks index
    // 198, the second largest. Endless values sort to the end, so a percentile shows -1 once
    // enough texts went unanswered to reach its index.
    const double value = values[std::min(values.size() - 1, static_cast<std::size_t>(values.size() * p))];
    return std::isinf(value) ? -1 : std::round(value * 10) / 10;
}

// The id is part of each request's signature and names the sender in the chat; the token travels
// as the session cookie of both the requests and the socket.
struct Player {
    std::string userId;
    std::string token;
};

// The state that the coroutines of one run share. They are members that keep using this object
// while suspended, so it must outlive the run of the context.
struct Load {
    asio::io_context& context;
    int port;
    json::Value settings;
    // A fixed seed gives the same series of pauses in each run, though which coroutine draws which
    // number depends on the timing.
    std::mt19937 random{7};
    // These flags are read between awaits, so a change takes effect when a coroutine next comes
    // round to its check, not at once.
    bool chatting = true;
    bool syncing = false;
    bool flooding = false;
    int floodTaken = 0;
    // Null while no phase is measured; times that come in then are dropped. A time goes to the
    // phase in which its acknowledgement arrives, even if the text was sent in the one before.
    std::vector<double>* ackTimes = nullptr;  // of the phase under way
    std::vector<double> syncTimes;
    int dropped = 0;

    awaitable<void> Wait(Clock::duration time) {
        asio::steady_timer timer(context, time);
        co_await timer.async_wait(use_awaitable);
    }

    // A signed POST on a connection of its own, as the game makes them; nothing when it failed.
    awaitable<std::optional<json::Value>> Post(std::string path, const json::Value& body, const Player* player,
                                               int from = 0) {
        // The body and the player are held by reference across the awaits, so a caller has to
        // await the call in the same expression that makes them.
        try {
            tcp::socket socket(context);
            // Binding to a chosen address needs an open socket, so it is opened here and not left
            // to the connect.
            socket.open(tcp::v4());
            socket.bind(From(from));
            co_await socket.async_connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)},
                                          use_awaitable);
            http::request<http::string_body> request(http::verb::post, path, 11);
            request.set(http::field::host, "127.0.0.1");
            request.set(http::field::content_type, "application/json");
            request.body() = json::Write(body);
            if (player) {
                // The signature covers the constant, the user's id and the exact text of the body,
                // so the body has to be written before this and left unchanged after it. Sign-up
                // and token requests have no player yet and go unsigned.
                request.set("hash",
                            crypto::Sha256Hex(settings["signingConstant"].AsText() + player->userId + request.body()));
                request.set(http::field::cookie, "__session=" + player->token);
            }
            request.prepare_payload();
            co_await http::async_write(socket, request, use_awaitable);
            beast::flat_buffer buffer;
            http::response<http::string_body> response;
            co_await http::async_read(socket, buffer, response, use_awaitable);
            // The HTTP status is not looked at: an error page with a JSON body is handed back like
            // any other answer, and callers judge by the fields in it.
            co_return json::Parse(response.body());
        } catch (const std::exception&) {
            co_return std::nullopt;
        }
    }

    // Takes two steps to get a player: the sign-up answers with a session, which is then traded
    // for the token. After that the levels from 1 up to the given one are reported as played, in a
    // single signed request.
    awaitable<Player> SignUp(int number, int levels) {
        const std::string email = fmt::format("load{}@example.com", number);
        const auto account = co_await Post(
            "/auth/signUp", json::Value::Object({{"email", email}, {"password", "open sesame"}}), nullptr, number);
        if (!account) throw FatalError("A player could not sign up");
        const auto token =
            co_await Post("/auth/token", json::Value::Object({{"session", (*account)["session"]}}), nullptr, number);
        if (!token) throw FatalError("A player got no token");
        Player player{(*account)["userId"].AsText(), (*token)["token"].AsText()};
        json::Value played = json::Value::Array();
        for (int level = 1; level <= levels; ++level) played.Add(level);
        co_await Post("/appV2/updateUserData",
                      json::Value::Object({{"nickname", fmt::format("Load {}", number)}, {"levelsDelta", played}}),
                      &player, number);
        co_return player;
    }

    // The first member founds the team and the others join one after another, each with a signed
    // request of their own. The list must not be empty.
    awaitable<std::string> Team(int number, const std::vector<Player>& members) {
        const auto made = co_await Post("/guild/createGuild",
                                        json::Value::Object({{"guildName", fmt::format("Load {}", number)},
                                                             {"guildDescription", ""},
                                                             {"countryCode", "us"},
                                                             {"minLevelRequirement", 0},
                                                             {"badgeId", 2},
                                                             {"status", 1}}),
                                        &members.front());
        // A missing return code reads as -1, so it counts as a failure just as a code other than 0
        // does.
        if (!made || (*made)["serverReturnCode"].AsInt(-1) != 0) throw FatalError("A team could not be made");
        const std::string teamId = (*made)["guildId"].AsText();
        for (std::size_t i = 1; i < members.size(); ++i)
            co_await Post("/guild/joinGuild", json::Value::Object({{"guildId", teamId}}), &members[i]);
        co_return teamId;
    }

    // Gives base64 text, which can contain plus signs, slashes and equals signs; that is why the
    // caller escapes it before putting it in the address.
    std::string Seal(std::string_view text) const {
        const auto sealed = crypto::Encrypt(crypto::Algorithm::TripleDesCbc, text, settings["chatCipherKey"].AsText(),
                                            settings["chatCipherIv"].AsText());
        return crypto::ToBase64(sealed.value_or(std::string()));
    }

    // One member's socket, as a game opens it: says a numbered text every two seconds or so while the chat runs,
    // and times each from its sending to its acknowledgement.
    awaitable<void> Member(Player player, std::string teamId, int number, int* joined, bool floods = false) {
        websocket::stream<beast::tcp_stream> ws(context);
        beast::get_lowest_layer(ws).socket().open(tcp::v4());
        beast::get_lowest_layer(ws).socket().bind(From(number));
        co_await beast::get_lowest_layer(ws).async_connect(
            tcp::endpoint{asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}, use_awaitable);
        std::string target = "/socket.io/?EIO=4&transport=websocket";
        const std::pair<const char*, std::string> values[] = {{"roomId", teamId},
                                                              {"userId", player.userId},
                                                              {"nickname", "Load"},
                                                              {"currentLevel", "20"},
                                                              {"highScore", "0"}};
        for (const auto& [name, value] : values) target += fmt::format("&{}={}", name, Url::Escape(Seal(value)));
        // The cookie goes out with the upgrade request, so the decorator must be set before the
        // handshake.
        ws.set_option(websocket::stream_base::decorator(
            [&](websocket::request_type& request) { request.set(http::field::cookie, "__session=" + player.token); }));
        co_await ws.async_handshake("127.0.0.1", target, use_awaitable);
        Socket socket{ws};
        co_await Send(socket, {EngineIoPacket::Type::Message,
                               SocketIoPacket{SocketIoPacket::Type::Connect, "/tandixchat"}.Encode()});
        // Reading runs as a coroutine of its own beside the sending. It holds a reference to the
        // local socket state, so this coroutine may not return until the reader has finished.
        asio::co_spawn(context, Read(socket, joined), asio::detached);

        try {
            co_await (floods ? Flood(player, socket) : Talk(player, number, socket));
        } catch (const std::exception&) {
            // the reader saw the end too
        }
        beast::error_code ignored;
        // Closing makes a read still under way fail, which ends the reader's endless loop. The
        // wait after it keeps the stream and the socket state alive until the reader has let go of
        // them.
        beast::get_lowest_layer(ws).socket().close(ignored);
        while (!socket.isReadDone) co_await Wait(10ms);
    }

    // Shared by a member's sending and reading coroutines. The sender fills the waiting texts and
    // the reader removes them as they are answered; the reader sets the pong flag and the sender
    // clears it; the reader reports the end of the connection.
    struct Socket {
        websocket::stream<beast::tcp_stream>& ws;
        std::map<std::uint64_t, Clock::time_point> waiting;
        bool isOpen = true;
        bool isPongDue = false;
        bool isReadDone = false;
        int* counts = nullptr;  // the acknowledgements that took a text, of a socket that times none
    };

    awaitable<void> Talk(const Player& player, int number, Socket& socket) {
        std::uniform_int_distribution<int> pause(1500, 2500);
        // A random first pause keeps members who joined together from all speaking at the same
        // moment.
        co_await Wait(std::chrono::milliseconds(pause(random)));
        for (std::uint64_t id = 1; chatting && socket.isOpen; ++id) {
            UpdateChatMessageDTO said;
            said.senderId = player.userId;
            said.message = Url::FormEscape(fmt::format("text {} of member {}", id, number));
            const auto cipher = chat::Seal(chat::Wrap(ChatMessageTypes::UpdateChat, said),
                                           settings["chatCipherKey"].AsText(), settings["chatCipherIv"].AsText());
            // Noted before the sending, so the acknowledgement always finds its entry, and the
            // time includes the writing itself.
            socket.waiting[id] = Clock::now();
            co_await Send(
                socket, {EngineIoPacket::Type::Message, SocketIoPacket::MakeEvent("/tandixchat", chat::UpdateChatEvent,
                                                                                  json::Value::Array({*cipher}), id)
                                                            .Encode()});
            // The pongs go out between the texts, so that one write runs at a time.
            for (const Clock::time_point next = Clock::now() + std::chrono::milliseconds(pause(random));
                 Clock::now() < next && socket.isOpen;) {
                // Short steps let a pong go out soon after its ping, and let the loop notice a
                // closed connection without sitting out the whole pause.
                co_await Wait(50ms);
                if (std::exchange(socket.isPongDue, false)) co_await Send(socket, {EngineIoPacket::Type::Pong, {}});
            }
            // What went unanswered for long counts as never answered.
            for (auto sent = socket.waiting.begin(); sent != socket.waiting.end();) {
                // Ids grow with the time of sending and the map is sorted by id, so the first text
                // that is still young enough ends the search. An acknowledgement that comes after
                // its text was given up finds no entry and adds no second time.
                if (Clock::now() - sent->second < AckPatience) break;
                if (ackTimes) ackTimes->push_back(INFINITY);
                sent = socket.waiting.erase(sent);
            }
        }
    }

    // One of the flooding member's sockets: while the flood runs, texts at their longest, one after the other as fast
    // as the socket takes them, none waited for. The acknowledgements that took one during the flood are counted.
    awaitable<void> Flood(const Player& player, Socket& socket) {
        UpdateChatMessageDTO said;
        said.senderId = player.userId;
        said.message = std::string(FloodTextBytes, 'x');
        // Sealed once and sent again and again, so the flood spends its time on sending and not on
        // encryption. Just the id differs from text to text.
        const auto cipher = chat::Seal(chat::Wrap(ChatMessageTypes::UpdateChat, said),
                                       settings["chatCipherKey"].AsText(), settings["chatCipherIv"].AsText());
        // Nothing is put in the waiting map here, so this counter is how the reader records a
        // flooding socket's acknowledgements.
        socket.counts = &floodTaken;
        for (std::uint64_t id = 1; chatting && socket.isOpen; ++id) {
            if (std::exchange(socket.isPongDue, false)) co_await Send(socket, {EngineIoPacket::Type::Pong, {}});
            // The socket joins with the others and idles until its phase, still answering pings.
            if (!flooding) {
                co_await Wait(50ms);
                continue;
            }
            co_await Send(
                socket, {EngineIoPacket::Type::Message, SocketIoPacket::MakeEvent("/tandixchat", chat::UpdateChatEvent,
                                                                                  json::Value::Array({*cipher}), id)
                                                            .Encode()});
        }
    }

    // The encoded packet lives until the write has finished, because the await is part of the same
    // expression. A websocket stream allows one write at a time, so the reader must not call this;
    // it sets the pong flag instead.
    static awaitable<void> Send(Socket& socket, const EngineIoPacket& packet) {
        co_await socket.ws.async_write(asio::buffer(packet.Encode()), use_awaitable);
    }

    // Notes the pings and settles the acknowledgements.
    awaitable<void> Read(Socket& socket, int* joined) {
        beast::flat_buffer buffer;
        try {
            for (;;) {
                co_await socket.ws.async_read(buffer, use_awaitable);
                // The bytes are copied out and the buffer emptied, or the next message would be
                // appended to this one.
                const std::string frame = beast::buffers_to_string(buffer.data());
                buffer.consume(buffer.size());
                const auto packet = EngineIoPacket::Decode(frame);
                if (!packet) continue;
                if (packet->type == EngineIoPacket::Type::Ping) socket.isPongDue = true;
                if (packet->type != EngineIoPacket::Type::Message) continue;
                const auto inner = SocketIoPacket::Decode(packet->data);
                if (!inner) continue;
                // The server's answer to the connect packet is what counts as joined; an open
                // websocket alone does not.
                if (inner->type == SocketIoPacket::Type::Connect) *joined = 1;
                if (inner->type != SocketIoPacket::Type::Ack || !inner->id) continue;
                // The first value of the acknowledgement is the server's code, and 0 means the
                // text was taken. Another code, or no value at all, makes the text count as
                // endless below, like one never answered.
                const bool isTaken = inner->data && inner->data->Size() > 0 && inner->data->At(0).AsInt(-1) == 0;
                // Stands before the search in the waiting map, which finds nothing for a flooding
                // socket and would skip the count.
                if (socket.counts && isTaken && flooding) ++*socket.counts;
                const auto sent = socket.waiting.find(*inner->id);
                if (sent == socket.waiting.end()) continue;
                if (ackTimes) ackTimes->push_back(isTaken ? MillisecondsSince(sent->second) : INFINITY);
                socket.waiting.erase(sent);
            }
        } catch (const std::exception&) {
            // The loop above ends by an exception and in no other way. Ends that come after the
            // chat has stopped are the bench's own closing and are not counted as dropped.
            if (chatting) ++dropped;
        }
        socket.isOpen = false;
        socket.isReadDone = true;
    }

    // The members come in over five seconds, as players open their games.
    awaitable<void> Guarded(Player player, std::string teamId, int number, int* joined, bool floods = false) {
        // The division is in whole seconds, so members start in groups of a hundred: numbers 0 to
        // 99 at once, number 250 after 2 seconds, and the flooder's sockets, from 500 on, after 5.
        co_await Wait(JoinSpread * number / (Teams * PerTeam));
        try {
            co_await Member(std::move(player), std::move(teamId), number, joined, floods);
        } catch (const std::exception&) {
            // The coroutine is spawned detached, which discards an exception, so a failed
            // connection or handshake has to be counted here.
            ++dropped;
        }
    }

    // The chat alone, then beside the syncs, then beside one member's flood, on the same sockets; then the chat stops.
    awaitable<void> Phases(std::vector<Player> syncers, std::vector<double>* alone, std::vector<double>* beside,
                           std::vector<double>* flooded) {
        co_await Wait(JoinSpread + 3s);  // joined, and past the first texts' welcome
        ackTimes = alone;
        co_await Wait(PhaseTime);
        // Must be set before the syncing players are spawned, since their loop ends as soon as it
        // finds the flag false.
        syncing = true;
        for (std::size_t i = 0; i < syncers.size(); ++i)
            asio::co_spawn(context, Syncer(syncers[i], static_cast<int>(i)), asio::detached);
        ackTimes = beside;
        co_await Wait(PhaseTime);
        // With no list set, acknowledgements that arrive during the two seconds between the phases
        // belong to neither.
        ackTimes = nullptr;
        syncing = false;
        co_await Wait(2s);  // the last syncs' answers
        flooding = true;
        ackTimes = flooded;
        co_await Wait(FloodTime);
        ackTimes = nullptr;
        flooding = false;
        // Ends the loops of the chatting and flooding members. Each then closes its socket, and
        // once nothing is left to do the context's run returns.
        chatting = false;
    }

    // A player who reports a level more and one session more two or three times a second while the syncs run.
    awaitable<void> Syncer(Player player, int number) {
        std::uniform_int_distribution<int> pause(300, 700);
        // Starts at 2 because these players reported level 1 when they signed up.
        for (int level = 2; syncing; ++level) {
            const Clock::time_point started = Clock::now();
            const auto answer = co_await Post(
                "/appV2/updateUserData",
                json::Value::Object({{"levelsDelta", json::Value::Array({level})}, {"sessionCountDelta", 1}}), &player,
                number);
            const bool taken = answer && (*answer)["serverReturnCode"].AsInt(-1) == 0;
            // A failed or refused request counts as endless. One still under way when the syncs
            // stop is recorded too, once it is answered.
            syncTimes.push_back(taken ? MillisecondsSince(started) : INFINITY);
            co_await Wait(std::chrono::milliseconds(pause(random)));
        }
    }
};

// Runs the coroutines to their ends, a batch at a time.
template <class Make>
void InBatches(asio::io_context& context, int count, int size, const Make& make) {
    // With 500 sign-ups and a size of 25 this makes 20 rounds, each finished before the next
    // begins, so no more than 25 are under way together. The coroutines use the captures of the
    // callable, which therefore has to live until the run returns.
    for (int first = 0; first < count; first += size) {
        for (int i = first; i < std::min(count, first + size); ++i) asio::co_spawn(context, make(i), asio::detached);
        // A context that has run out of work stays stopped, and would return at once from the next
        // run without this.
        context.restart();
        context.run();
    }
}

}  // namespace

void MeasureChatLoad(json::Value& report) {
    std::string pattern = std::filesystem::temp_directory_path() / "tandix-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FatalError("No temporary folder can be made");
    const std::filesystem::path folder = pattern;
    std::string error;
    json::Value settings = Settings::LoadOverlaid(Application::AssetFolder() / "settings.json", "", &error);
    {
        // Port 0 lets the system pick a free one, which the load then asks the backend for. The
        // backend is declared before the context and the load, so it is destroyed after them.
        backend::LocalBackend backend({.databasePath = folder / backend::LocalBackend::DatabaseName,
                                       .settings = settings,
                                       .clock =
                                           [] {
                                               return std::chrono::duration_cast<std::chrono::seconds>(
                                                          std::chrono::system_clock::now().time_since_epoch())
                                                   .count();
                                           },
                                       .port = 0});
        asio::io_context context;
        Load load{context, backend.Port(), settings};

        // Sized beforehand, as the sign-ups write to their own index and may finish in any order.
        std::vector<Player> members(Teams * PerTeam), syncers(Syncers);
        InBatches(context, Teams * PerTeam, 25,
                  [&](int i) -> awaitable<void> { members[i] = co_await load.SignUp(i, 20); });
        InBatches(context, Syncers, 25,
                  [&](int i) -> awaitable<void> { syncers[i] = co_await load.SignUp(Teams * PerTeam + i, 1); });
        std::vector<std::string> teamIds(Teams);
        InBatches(context, Teams, 5, [&](int t) -> awaitable<void> {
            // Each team gets the next ten members: team 3 has members 30 to 39. Further down,
            // dividing a member's index by ten finds the same team again.
            teamIds[t] = co_await load.Team(
                t, std::vector<Player>(members.begin() + t * PerTeam, members.begin() + (t + 1) * PerTeam));
        });

        // The flooding member has a team of their own, and as many sockets as a player may open.
        Player flooder;
        std::string floodTeam;
        InBatches(context, 1, 1, [&](int) -> awaitable<void> {
            flooder = co_await load.SignUp(Teams * PerTeam + Syncers, 20);
            floodTeam = co_await load.Team(Teams, {flooder});
        });

        std::vector<double> alone, beside, flooded;
        // One mark for each socket, the flooder's four after the 500 members. The coroutines keep
        // pointers to these elements, so the vector must not grow while they run.
        std::vector<int> joined(members.size() + FloodSockets, 0);
        for (std::size_t i = 0; i < members.size(); ++i) {
            asio::co_spawn(context, load.Guarded(members[i], teamIds[i / PerTeam], static_cast<int>(i), &joined[i]),
                           asio::detached);
        }
        for (int k = 0; k < FloodSockets; ++k) {
            const std::size_t i = members.size() + k;
            asio::co_spawn(context, load.Guarded(flooder, floodTeam, static_cast<int>(i), &joined[i], true),
                           asio::detached);
        }
        asio::co_spawn(context, load.Phases(syncers, &alone, &beside, &flooded), asio::detached);
        context.restart();
        context.run();
        // Times from a chat in which some sockets are missing would describe a lighter load, so
        // the bench fails instead of reporting them.
        const auto joins = std::ranges::count(joined, 1);
        if (joins != static_cast<long>(joined.size()))
            throw FatalError(fmt::format("Only {} of the chat's {} sockets joined", joins, joined.size()));
        // Counts refused texts along with those given up after ten seconds, as both were stored as
        // endless.
        const auto unanswered = [](const std::vector<double>& times) {
            return static_cast<int>(std::ranges::count_if(times, [](double ms) { return std::isinf(ms); }));
        };

        // The number of texts and of the unanswered ones covers the first two phases; those of the
        // flood are reported on their own.
        report.Set("chat_load_alone_ack_p50_ms", Percentile(alone, 0.5))
            .Set("chat_load_alone_ack_p99_ms", Percentile(alone, 0.99))
            .Set("chat_load_ack_p50_ms", Percentile(beside, 0.5))
            .Set("chat_load_ack_p99_ms", Percentile(beside, 0.99))
            .Set("chat_load_sync_p50_ms", Percentile(load.syncTimes, 0.5))
            .Set("chat_load_sync_p99_ms", Percentile(load.syncTimes, 0.99))
            .Set("chat_load_texts", static_cast<int>(alone.size() + beside.size()))
            .Set("chat_load_unanswered", unanswered(alone) + unanswered(beside))
            .Set("chat_load_syncs", static_cast<int>(load.syncTimes.size()))
            .Set("chat_load_dropped", load.dropped)
            .Set("chat_flood_ack_p50_ms", Percentile(flooded, 0.5))
            .Set("chat_flood_ack_p99_ms", Percentile(flooded, 0.99))
            .Set("chat_flood_unanswered", unanswered(flooded))
            .Set("chat_flood_texts_taken", load.floodTaken);
    }
    // Comes after the inner block, which has by then closed the backend and its database in this
    // folder.
    std::filesystem::remove_all(folder);
}

}  // namespace tandix
