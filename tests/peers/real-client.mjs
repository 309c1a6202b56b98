// The registry's own socket client, and raw WebSocket peers that break the protocol, against the game's chat
// server: node tests/peers/real-client.mjs URL KEY IV. The server must know "ann" and "bob" as members of "team",
// and ping every 300 ms with a timeout of 300 ms. Prints "all passed" and exits 0, or names the first failure.
import { io } from "socket.io-client";
import WebSocket from "ws";
import { open, seal, wrap } from "./envelope.mjs";

const [url, key, iv] = process.argv.slice(2);
const wrongKey = "another key of 24 bytes!";
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const fail = (what) => {
    console.log(`FAILED: ${what}`);
    process.exit(1);
};
const check = (holds, what) => holds || fail(what);
async function until(condition, what, ms = 5000) {
    for (const end = Date.now() + ms; !condition(); await sleep(10)) if (Date.now() > end) fail(`no ${what} within ${ms} ms`);
}
const within = (promise, ms, what) => Promise.race([promise, sleep(ms).then(() => fail(`no ${what} within ${ms} ms`))]);

function member(userId, room = "team", nameSpace = "/tandixchat") {
    const query = { roomId: room, userId, nickname: `Nick ${userId}`, currentLevel: "9", highScore: "99" };
    for (const name of Object.keys(query)) query[name] = seal(key, iv, query[name]);
    // The sessions of the server under test are "token-" and the player's id.
    const extraHeaders = { cookie: `__session=token-${userId}` };
    const socket = io(url + nameSpace, { transports: ["websocket"], query, extraHeaders, reconnection: false });
    socket.userId = userId;
    socket.heard = [];
    socket.on("update_chat", (cipher) => socket.heard.push(open(key, iv, cipher)));
    return socket;
}

// Every value of the acknowledgement, not only the first.
const ask = (socket, event, argument) => new Promise((done) => socket.emit(event, argument, (...values) => done(values)));
const connected = (socket) => new Promise((done) => socket.on("connect", done));
const refused = (socket) => new Promise((done) => socket.on("connect_error", (error) => done(error.message)));
const text = (userId, message) => seal(key, iv, wrap(4, { senderId: userId, senderName: "", sentTimestamp: 0, message, stickerId: "" }));

// A WebSocket that speaks the outer framing by hand, for what no good client sends.
function raw(path = "/socket.io/?EIO=4&transport=websocket") {
    const socket = new WebSocket(url.replace("http", "ws") + path);
    socket.frames = [];
    socket.on("message", (data) => socket.frames.push(String(data)));
    socket.closed = new Promise((done) => socket.on("close", (code) => done(code)));
    socket.opened = new Promise((done) => socket.on("open", done));
    return socket;
}

async function cutOff(send, what) {
    const socket = raw();
    await within(socket.opened, 5000, `opening for ${what}`);
    await until(() => socket.frames.length > 0, `the handshake before ${what}`);
    check(socket.frames[0]?.startsWith('0{"sid"'), `the handshake before ${what}: ${socket.frames[0]}`);
    send(socket);
    return within(socket.closed, 3000, `disconnection after ${what}`);
}

const ann = member("ann");
const bob = member("bob");
await within(Promise.all([connected(ann), connected(bob)]), 5000, "connection of two members");
await until(() => ann.heard.length > 0 && bob.heard.length > 0, "welcome of each");
check(ann.heard[0]?.type === 1 && bob.heard[0]?.type === 1, "a welcome on each connection");
// The two connections race: whichever the server took first is told of the other, and the other counts both.
const [first, second] = ann.heard[0].record.onlineUserCount === 1 ? [ann, bob] : [bob, ann];
check(second.heard[0].record.onlineUserCount === 2, `the second welcome counts two online, not ${second.heard[0].record.onlineUserCount}`);
await until(() => first.heard.some((m) => m.type === 2 && m.record.userId === second.userId), "a type 2 for the second member");
ann.heard.length = 0;
bob.heard.length = 0;

const [code, stored] = await within(ask(ann, "update_chat", text("ann", "hi+bob")), 2000, "acknowledgement");
check(code === 0, `success is the number 0, not ${code}`);
const kept = open(key, iv, stored);
check(kept.type === 4 && kept.record.sentTimestamp > 0 && kept.record.senderName === "name of ann", `a stamped record: ${JSON.stringify(kept)}`);
await until(() => bob.heard.length > 0, "relay to bob");
await sleep(150);
check(bob.heard.length === 1 && bob.heard[0].record.message === "hi+bob", "bob hears ann");
check(ann.heard.length === 0, "ann is not echoed");

const answers = [
    [seal(wrongKey, iv, wrap(4, { senderId: "ann", message: "x" })), 140, "a wrong key"],
    [text("bob", "forged"), 132, "a forged sender"],
    ["", 139, "no data"],
    [seal(key, iv, wrap(16, { senderId: "ann" })), 138, "a type only the server makes"],
    [seal(key, iv, wrap(4, { senderId: "ann", message: "x".repeat(5000) })), 140, "an oversized text"],
];
for (const [argument, expected, what] of answers) {
    const [answer] = await within(ask(ann, "update_chat", argument), 2000, `answer to ${what}`);
    check(answer === expected, `${what} is answered ${expected}, not ${answer}`);
}
const [joinAnswer] = await within(ask(ann, "join_chat", seal(key, iv, "{}")), 2000, "answer to join_chat");
check(joinAnswer === 142, `join_chat is answered AlreadyJoinedChatRoom, not ${joinAnswer}`);

check((await within(refused(member("eve")), 2000, "refusal of a stranger")) === "NotJoinedChatRoom", "a stranger is refused");
check((await within(refused(member("ann", "other")), 2000, "refusal of another room")) === "NotJoinedChatRoom", "another team's room is refused");
check((await within(refused(member("ann", "team", "/other")), 2000, "refusal of a namespace")) === "Invalid namespace", "an unknown namespace is refused");

const polling = await fetch(url + "/socket.io/?EIO=4&transport=polling");
check(polling.status === 400 && (await polling.json()).message === "Transport unknown", "polling is refused");
const oldVersion = await fetch(url + "/socket.io/?EIO=3&transport=websocket");
check(oldVersion.status === 400, "an older framing is refused");

await cutOff((s) => s.send("xyz"), "a frame out of the format");
await cutOff((s) => s.send('42/tandixchat,["update_chat","x"]'), "an event before joining");
await cutOff((s) => s.send("43/tandixchat,5[]"), "an acknowledgement before joining");
await cutOff((s) => s.send("4" + "9".repeat(10)), "a packet type out of range");
await cutOff((s) => s.send(Buffer.from([1, 2, 3])), "a binary frame");
// The server refuses the frame from its header with 1009 while this client is still sending it, and reads away the
// rest before it closes, so the refusal reaches the client rather than a reset.
const tooLarge = await cutOff((s) => s.send("4" + "x".repeat(1100000)), "an oversized frame");
check(tooLarge === 1009, `an oversized frame closes with 1009, not ${tooLarge}`);
await cutOff(() => {}, "silence: no pong");

const nameless = raw();
await within(nameless.opened, 2000, "opening without a query");
nameless.send("40/tandixchat,");
await until(() => nameless.frames.length > 1, "answer to a join without a query");
check(nameless.frames.some((f) => f.startsWith('44/tandixchat,{"message":"MissingChatConnectionQuery"')), `a missing query is named: ${nameless.frames}`);
nameless.close();

// None of that touched the members.
check(ann.connected && bob.connected, "the members are still connected");
const [again] = await within(ask(bob, "update_chat", text("bob", "still+here")), 2000, "acknowledgement after the attacks");
check(again === 0, "the server still answers");
await until(() => ann.heard.some((m) => m.type === 4 && m.record.message === "still+here"), "ann hearing bob after the attacks");

bob.disconnect();
await until(() => ann.heard.some((m) => m.type === 3 && m.record.senderId === "bob"), "ann hearing bob go");
ann.disconnect();
console.log("all passed");
process.exit(0);
