// A WebSocket to the chat written byte by byte over TCP, for what no client library lets a test do: a frame's
// header without its payload, or a peer that stops reading.
import { randomBytes } from "node:crypto";
import net from "node:net";
import { key, iv } from "./services.mjs";
import { seal } from "./envelope.mjs";

// A client's frame: masked, as the protocol wants it. `length` may claim more than the payload holds.
export function frame(text, length, opcode = 0x1) {
    const payload = Buffer.from(text);
    const claimed = length ?? payload.length;
    const first = 0x80 | opcode;
    let header;
    if (claimed < 126) {
        header = Buffer.from([first, 0x80 | claimed]);
    } else if (claimed < 65536) {
        header = Buffer.from([first, 0x80 | 126, 0, 0]);
        header.writeUInt16BE(claimed, 2);
    } else {
        header = Buffer.alloc(10);
        header[0] = first;
        header[1] = 0x80 | 127;
        header.writeBigUInt64BE(BigInt(claimed), 2);
    }
    const mask = randomBytes(4);
    const masked = Buffer.alloc(payload.length);
    for (let i = 0; i < payload.length; ++i) masked[i] = payload[i] ^ mask[i % 4];
    return Buffer.concat([header, mask, masked]);
}

// A client's close frame with that code.
export const closeFrame = (code) => frame(Buffer.from([code >> 8, code & 0xff]), undefined, 0x8);

/// Opens the upgrade, with the game's five values for that player and room and their session when given.
/// `socket.received` gathers every byte; `socket.ended` settles when the server ends the connection, and
/// `socket.finished` or `socket.failure` then tell whether it ended with a FIN or, say, "ECONNRESET". A half-open
/// socket does not answer the server's FIN with its own.
export function rawSocket(url, { player, teamId, localAddress, allowHalfOpen = false } = {}) {
    const { hostname, port } = new URL(url);
    let path = "/socket.io/?EIO=4&transport=websocket";
    const headers = [];
    if (player) {
        const values = { roomId: teamId, userId: player.userId, nickname: player.name, currentLevel: "1", highScore: "0" };
        for (const [name, value] of Object.entries(values)) path += `&${name}=${encodeURIComponent(seal(key, iv, value))}`;
        headers.push(`Cookie: __session=${player.token}`);
    }
    const socket = net.connect({ host: hostname, port: Number(port), localAddress, allowHalfOpen });
    socket.received = Buffer.alloc(0);
    socket.on("data", (bytes) => (socket.received = Buffer.concat([socket.received, bytes])));
    socket.on("end", () => (socket.finished = true));
    socket.on("error", (error) => (socket.failure = error.code));
    socket.ended = new Promise((done) => socket.on("close", done));
    socket.on("connect", () => socket.write([`GET ${path} HTTP/1.1`, `Host: ${hostname}:${port}`, "Upgrade: websocket",
        "Connection: Upgrade", "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==", "Sec-WebSocket-Version: 13", ...headers,
        "", ""].join("\r\n")));
    return socket;
}

/// Whether the bytes hold the server's close frame with that code.
export function closedWith(bytes, code) {
    return bytes.includes(Buffer.from([0x88, 0x02, code >> 8, code & 0xff]));
}
