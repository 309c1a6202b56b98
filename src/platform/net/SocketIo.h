#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "platform/json/Value.h"
#include "platform/net/HttpMessages.h"
#include "platform/net/Url.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Event.h"

namespace tandix {

struct SocketIoOptions {
    std::string url;                       // http or https, with the endpoint's path: "https://host/socket.io/"
    std::string nameSpace = "/";           // the one namespace this client joins
    Url::Parameters query;                 // sent with each handshake, in order, escaped here
    std::function<HttpHeaders()> cookies;  // sent with each handshake's upgrade request, as they are then
    bool reconnection = true;              // after a connection that was lost, not after Close
    int reconnectionAttempts = std::numeric_limits<int>::max();
    float reconnectionDelay = 1;     // real seconds before the first attempt; doubled for each further one
    float reconnectionDelayMax = 5;  // real seconds
    float randomizationFactor = 0.5f;
    float timeout = 20;  // real seconds for a connection to open
};

/// One connection to a socket server and its socket in one namespace. Named events go out with or without an
/// acknowledgement; everything that comes back is raised on the main thread, at the start of a frame, never inside
/// a call. A connection that is lost is tried again with a growing, jittered delay. Keep it small and apart, as Http.
class SocketIoClient : public Object {
public:
    enum class State { Closed, Connecting, Open, Reconnecting };

    explicit SocketIoClient(SocketIoOptions options);
    ~SocketIoClient() override;

    /// Starts connecting unless it is connecting or open already.
    void Open();
    /// Leaves the namespace and ends the connection; raises OnDisconnect at once when the socket was open.
    /// Acknowledgements still awaited never come.
    void Close();

    State GetState() const { return _state; }
    /// The namespace socket is open.
    bool IsOpen() const { return _state == State::Open; }

    /// `arguments` is a list. False, and nothing sent, while the socket is not open.
    bool Emit(std::string_view event, const json::Value& arguments);
    /// `onAck` receives the list that the server answered with, once, if it ever answers.
    bool Emit(std::string_view event, const json::Value& arguments, Callback<const json::Value&> onAck);

    Event<> OnConnect;                                      // the namespace socket opened
    Event<const std::string&> OnDisconnect;                 // it closed, with the reason
    Event<const json::Value&> OnConnectError;               // a connection failed, or the server refused the namespace
    Event<int> OnReconnectAttempt;                          // with the number of the attempt, from 1
    Event<int> OnReconnect;                                 // with the number of attempts it took
    Event<> OnReconnectFailed;                              // the attempts are spent
    Event<const std::string&, const json::Value&> OnEvent;  // a named event and its list of arguments

    /// Blocks until no loopback client is opening or waiting for an acknowledgement sent in the last few seconds,
    /// or for at most that many real seconds; what came is delivered in the next frame. Called before each frame, it
    /// keeps a virtual clock from outrunning the local services, as Http::WaitForLoopback does.
    static void WaitForLoopback(float maxSeconds = 5);

private:
    friend class SocketIoHub;

    void StartConnection();
    void OnTransportOpened();
    void OnTransportMessage(const std::string& text);
    void OnTransportClosed(const std::string& reason);
    void OnPacket(const struct SocketIoPacket& packet);
    void LoseConnection(const std::string& reason);
    void ScheduleReconnection();
    void Tick(double now);
    /// Whether it waits for a loopback answer that has not come yet.
    bool IsAwaitingLoopback() const;

    SocketIoOptions _options;
    bool _isLoopback = false;
    State _state = State::Closed;
    std::uint64_t _transport = 0;  // 0 when none
    bool _transportOpen = false;
    double _deadline = 0;  // real seconds: when opening gives up, or when the next attempt starts
    int _attempts = 0;     // of the current run of reconnections
    std::uint64_t _lastAckId = 0;
    std::map<std::uint64_t, Callback<const json::Value&>> _acks;
    // Seen while waiting for loopback, handled in the next frame.
    bool _sawAnswerToConnect = false;
    bool _sawOpened = false;
    std::map<std::uint64_t, bool> _sawAck;
    std::map<std::uint64_t, double> _ackSentAt;  // steady seconds, for waiting on loopback
    double _greetedBy = 0;  // steady seconds: until then a first event is awaited after the namespace answered
    bool _sawClose = false;
};

}  // namespace tandix
