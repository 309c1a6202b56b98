// A chat server built on the registry's own socket server, for the game's client to be tested against:
//     node tests/peers/real-server.mjs KEY IV [CERTIFICATE PRIVATE_KEY]
// Prints "PORT n" once it listens; with a certificate, over TLS. Every connection is welcomed with a history that holds a text and a gift, so a
// client that reconnects sees the same gift again. A text names what the server does next:
//     "drop me"       acknowledges, then cuts the connection
//     "send garbage"  acknowledges, then sends a packet out of the format
//     "send huge"     acknowledges, then sends a frame larger than a client takes
//     "ack as text"   acknowledges with the code's name instead of its number
//     "ack refused"   acknowledges with a refusal
//     "ack bare"      acknowledges with the code alone
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { createServer as createSecureServer } from "node:https";
import { Server } from "socket.io";
import { open, seal, wrap } from "./envelope.mjs";

const [key, iv, certificate, privateKey] = process.argv.slice(2);
const http = certificate
    ? createSecureServer({ cert: readFileSync(certificate), key: readFileSync(privateKey) })
    : createServer();
const io = new Server(http, { transports: ["websocket"], maxHttpBufferSize: 1e6 });

const welcome = () => seal(key, iv, wrap(1, {
    senderId: "", senderName: "", sentTimestamp: 100, onlineUserCount: 2,
    chatHistory: [
        { messageType: 4, messageData: JSON.stringify({ senderId: "bob", senderName: "Bob", sentTimestamp: 90, message: "hi+there", stickerId: "" }) },
        { messageType: 15, messageData: JSON.stringify({ senderId: "bob", senderName: "Bob", sentTimestamp: 80, userId: "ann", nickname: "Ann",
            waitingHelp: { helpEarnType: 30, helpId: "gift-1", senderId: "bob", senderName: "Bob", helpCount: 1, remainingHelpCount: 4 } }) },
    ],
    helpHistory: [],
}));

io.of("/tandixchat").on("connection", (socket) => {
    const query = socket.handshake.query;
    const complete = ["roomId", "userId", "nickname", "currentLevel", "highScore"].every((name) => query[name]);
    if (!complete) return socket.disconnect(true);
    socket.emit("update_chat", welcome());

    socket.on("join_chat", (cipher, ack) => ack(0, welcome()));
    socket.on("update_chat", (cipher, ack) => {
        let message;
        try {
            message = open(key, iv, cipher);
        } catch {
            return ack?.(140);
        }
        message.record.sentTimestamp = 1234;
        const stored = seal(key, iv, wrap(message.type, message.record));
        const text = decodeURIComponent((message.record.message ?? "").replace(/\+/g, " "));
        if (text === "ack as text") return ack("OK", stored);
        if (text === "ack refused") return ack("AlreadyJoinedChatRoom", stored);
        if (text === "ack bare") return ack(0);
        ack(0, stored);
        if (text === "drop me") setTimeout(() => socket.conn.close(), 20);
        if (text === "send garbage") setTimeout(() => socket.conn.write("2/tandixchat,[not json"), 20);
        if (text === "send huge") setTimeout(() => socket.conn.write("2/tandixchat,[\"update_chat\",\"" + "A".repeat(9 << 20) + "\"]"), 20);
    });
});

http.listen(0, "127.0.0.1", () => console.log(`PORT ${http.address().port}`));
process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
