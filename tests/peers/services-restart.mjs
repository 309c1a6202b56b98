// Two players of one team talk through a running tandix-services, which is killed and started again between two
// of their messages: node tests/peers/services-restart.mjs BUILD_FOLDER
// Both clients must come back by themselves, with the history whole, nothing lost and nothing shown twice.
import { spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { io } from "socket.io-client";
import { open, seal, wrap } from "./envelope.mjs";

const build = process.argv[2] ?? "build/release";
const settings = JSON.parse(readFileSync("assets/settings.json", "utf8"));
const key = settings.chatCipherKey, iv = settings.chatCipherIv;
const data = mkdtempSync(join(tmpdir(), "tandix-chat-"));
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
let services;

const fail = (what) => {
    console.log(`FAILED: ${what}`);
    services?.kill("SIGKILL");
    rmSync(data, { recursive: true, force: true });
    process.exit(1);
};
const check = (holds, what) => holds || fail(what);
async function until(condition, what, ms = 15000) {
    for (const end = Date.now() + ms; !condition(); await sleep(20)) if (Date.now() > end) fail(`no ${what} within ${ms} ms`);
}

function start(port) {
    services = spawn(`${build}/tandix-services`, ["--data", join(data, "services"), "--port", String(port)]);
    return new Promise((done) => {
        services.stdout.on("data", (text) => {
            const found = /Listening on (\S+)/.exec(String(text));
            if (found) done(found[1]);
        });
    });
}

let url = await start(0);
const port = Number(new URL(url).port);

async function post(path, body, player) {
    const text = JSON.stringify(body);
    const headers = { "content-type": "application/json" };
    if (player) {
        headers.hash = createHash("sha256").update(settings.signingConstant + player.userId + text).digest("hex");
        headers.cookie = `__session=${player.token}`;
    }
    return (await fetch(url + path, { method: "POST", headers, body: text })).json();
}

async function signUp(name) {
    const account = await post("/auth/signUp", { email: `${name}@example.com`, password: "open sesame" });
    const { token } = await post("/auth/token", { session: account.session });
    const player = { userId: account.userId, token, name };
    await post("/appV2/updateUserData", { nickname: name, levelsDelta: Array.from({ length: 20 }, (_, i) => i + 1) }, player);
    return player;
}

const ann = await signUp("Ann"), bob = await signUp("Bob");
const team = await post("/guild/createGuild", { guildName: "Restart Club", guildDescription: "", countryCode: "us",
    minLevelRequirement: 0, badgeId: 2, status: 1 }, ann);
check(team.serverReturnCode === 0, `a team is made: ${JSON.stringify(team)}`);
check((await post("/guild/joinGuild", { guildId: team.guildId }, bob)).serverReturnCode === 0, "bob joins");

function connect(player) {
    const query = { roomId: team.guildId, userId: player.userId, nickname: player.name, currentLevel: "20", highScore: "0" };
    for (const name of Object.keys(query)) query[name] = seal(key, iv, query[name]);
    const socket = io(url + "/tandixchat", { transports: ["websocket"], query, reconnectionDelay: 200, reconnectionDelayMax: 500 });
    socket.welcomes = [];
    socket.texts = [];
    socket.on("update_chat", (cipher) => {
        const message = open(key, iv, cipher);
        if (message.type === 1) {
            socket.welcomes.push(message.record.chatHistory.filter((entry) => entry.messageType === 4)
                .map((entry) => JSON.parse(entry.messageData).message));
        }
        if (message.type === 4) socket.texts.push(message.record.message);
    });
    return socket;
}
const say = (socket, player, text) => new Promise((done) => socket.emit("update_chat",
    seal(key, iv, wrap(4, { senderId: player.userId, senderName: "", sentTimestamp: 0, message: text, stickerId: "" })),
    (code) => done(code)));

const annSocket = connect(ann), bobSocket = connect(bob);
await until(() => annSocket.welcomes.length === 1 && bobSocket.welcomes.length === 1, "welcome of both");
check((await say(annSocket, ann, "one")) === 0, "ann's first text is taken");
await until(() => bobSocket.texts.includes("one"), "bob hearing ann");

services.kill("SIGKILL");
await until(() => !annSocket.connected && !bobSocket.connected, "both seeing the server go");
await sleep(700);
url = await start(port);
await until(() => annSocket.welcomes.length === 2 && bobSocket.welcomes.length === 2, "both back with a welcome", 30000);
for (const socket of [annSocket, bobSocket]) {
    check(JSON.stringify(socket.welcomes[1]) === JSON.stringify(["one"]), `the history is whole and single: ${JSON.stringify(socket.welcomes[1])}`);
}
check((await say(bobSocket, bob, "two")) === 0, "bob's text after the restart is taken");
await until(() => annSocket.texts.includes("two"), "ann hearing bob after the restart");
check(annSocket.texts.filter((text) => text === "two").length === 1 && bobSocket.texts.length === 1, "nothing twice, nothing echoed");

annSocket.disconnect();
bobSocket.disconnect();
services.kill("SIGTERM");
rmSync(data, { recursive: true, force: true });
console.log("all passed");
process.exit(0);
