// What one hostile player can do to everyone through a running tandix-services' chat, each attack refused or made
// harmless while the others go on chatting: node tests/peers/services-attacks.mjs BUILD_FOLDER
// node tests/peers/services-attacks.mjs BUILD_FOLDER "NAME" runs only the attack of that name.
// Prints "all passed" and exits 0, or names the first failure.
import { readFileSync } from "node:fs";
import WebSocket from "ws";
import { open, seal, wrap } from "./envelope.mjs";
import { closeFrame, closedWith, frame, rawSocket } from "./raw-socket.mjs";
import { Services, checks, key, iv, sleep, text } from "./services.mjs";

const build = process.argv[2] ?? "build/release";
// Here a member may send far more than a game does, so that one member can fill a room's history or the queues of
// mates who never read; "one member's flood" meets the allowance as a game's server keeps it, on services of its own.
const services = new Services(build, { localChatTextsPerSecond: 1e6 });
const { check, until, within } = checks(services);
// Under the address sanitizer freed memory waits in quarantine and every byte has its shadow, so the server's size
// says nothing of what it keeps: the bounds on memory are weighed in the other builds only.
const sanitized = readFileSync(`${build}/CMakeCache.txt`, "utf8").includes("CMAKE_BUILD_TYPE:STRING=Sanitize");
const checkMemory = (ok, message) => check(sanitized || ok, message);

// A socket that keeps what it heard, and whether and how its joining ended.
function member(player, teamId, options, on = services) {
    const socket = on.connect(player, teamId, options);
    socket.heard = [];
    socket.frames = [];
    socket.on("update_chat", (cipher) => {
        socket.frames.push(cipher.length);
        socket.heard.push(open(key, iv, cipher));
    });
    socket.joined = new Promise((done) => {
        socket.on("connect", () => done("connected"));
        socket.on("connect_error", (error) => done(error.message));
        // The server ended it before any answer; a refusal's own close comes just before its error.
        socket.io.on("close", (reason) => setTimeout(() => done(reason), 0));
    });
    return socket;
}
const ask = (socket, cipher) => new Promise((done) => socket.emit("update_chat", cipher, (...values) => done(values)));
const heardText = (socket, message) => socket.heard.some((m) => m.type === 4 && m.record.message === message);

await services.start(0);
const [ann, bob, cid, dan, eve] = await Promise.all(["Ann", "Bob", "Cid", "Dan", "Eve"].map((name) => services.signUp(name)));
const crew = await services.team("Crew", ann, bob, cid, dan);
const elsewhere = await services.team("Elsewhere", eve);
const promoted = await services.post("/guild/promoteGuildMember", { promoteUserId: cid.userId, guildId: crew }, ann);
check(promoted.serverReturnCode === 0, `cid becomes co-leader: ${JSON.stringify(promoted)}`);

// The other team, whose chat must go on whatever is done to the server.
const annSocket = member(ann, crew);
const bobSocket = member(bob, crew);
check((await within(Promise.all([annSocket.joined, bobSocket.joined]), 5000, "the crew joining")).every((j) => j === "connected"), "the crew joins");
let said = 0;
async function crewStillTalks(what) {
    const message = `still+here+${++said}`;
    const [code] = await within(ask(annSocket, text(ann, message)), 5000, `ann's acknowledgement after ${what}`);
    check(code === 0, `ann's text is taken after ${what}, not ${code}`);
    await until(() => heardText(bobSocket, message), `bob hearing ann after ${what}`);
    const answer = await services.post("/appV2/getUserData", {}, bob);
    check(answer.serverReturnCode === 0, `the backend answers bob after ${what}`);
}

// Each attack runs in turn, or only the one named after the build folder.
const only = process.argv[3];
async function attack(name, run) {
    if (!only || only === name) await run();
}

// --- One player against everyone ---

// One account opens sockets by the hundred: only its newest few stay, and everyone else still gets in.
await attack("one account's 512 sockets", async () => {
    const many = [];
    for (let i = 0; i < 512; ++i) many.push(member(eve, elsewhere));
    await within(Promise.all(many.map((s) => s.joined)), 30000, "eve's sockets settling");
    await sleep(300);
    const held = many.filter((s) => s.connected).length;
    check(held <= 4, `one account holds at most 4 sockets, not ${held}`);
    const late = member(dan, crew);
    check((await within(late.joined, 5000, "dan joining beside eve's sockets")) === "connected", "dan gets in beside eve's sockets");
    late.disconnect();
    for (const s of many) s.disconnect();
    await crewStillTalks("one account's 512 sockets");
});

// A burst of sockets from one address is that address's problem only: those from others are served meanwhile, the
// chat's and the backend's alike.
await attack("a burst of 2,000 sockets", async () => {
    const burst = [];
    const late = [];
    for (let i = 0; i < 2000; ++i) {
        const socket = new WebSocket(services.url.replace("http", "ws") + "/socket.io/?EIO=4&transport=websocket",
            { localAddress: "127.0.0.9" });
        socket.on("error", () => {});
        burst.push(socket);
        if (i % 700 === 100) late.push(member(dan, crew));
    }
    const joined = await within(Promise.all(late.map((s) => s.joined)), 10000, "dan joining during a burst");
    check(joined.every((j) => j === "connected"), `dan gets in during a burst from another address: ${joined}`);
    await crewStillTalks("a burst of 2,000 sockets");
    await until(() => burst.every((socket) => socket.readyState !== WebSocket.CONNECTING), "the burst settling", 30000);
    for (const socket of late) socket.disconnect();
    for (const socket of burst) socket.terminate();
});

// What a member sends is bounded field by field: a huge sticker and nickname are not the team's to keep.
await attack("a huge sticker, nickname and history", async () => {
    const loud = member(dan, crew, { values: { nickname: "N".repeat(5000) } });
    check((await within(loud.joined, 5000, "dan joining")) === "connected", "dan joins");
    const [code, stored] = await within(ask(loud, text(dan, "hi", { stickerId: "S".repeat(600000) })), 5000, "the sticker's answer");
    check(code === 0, `a text is taken, not ${code}`);
    const kept = open(key, iv, stored).record;
    check(kept.senderName === "Dan" && kept.stickerId.length < 100, `the record names dan as the team does: ${kept.senderName.length} ${kept.stickerId.length}`);

    // A thousand texts at their longest, and still a newcomer is welcomed within what a game takes, with the newest.
    const longest = "%22".repeat(1365);
    for (let sent = 0; sent < 1000; sent += 50) {
        const answers = await within(Promise.all(Array.from({ length: 50 }, (_, i) => ask(loud, text(dan, `${sent + i}${longest}`.slice(0, 4096))))), 30000, "the long texts' answers");
        check(answers.every(([c]) => c === 0), "every long text is taken");
    }
    const newcomer = member(cid, crew);
    check((await within(newcomer.joined, 5000, "cid joining")) === "connected", "cid joins");
    await until(() => newcomer.heard.length > 0, "cid's welcome");
    check(newcomer.frames[0] <= 8 << 20, `the welcome fits in what a game takes: ${newcomer.frames[0]} bytes`);
    const history = newcomer.heard[0].record.chatHistory.filter((entry) => entry.messageType === 4);
    check(JSON.parse(history.at(-1).messageData).message.startsWith("999"), "the welcome ends with the newest text");
    check(history.every((entry) => JSON.parse(entry.messageData).senderName === "Dan"), "every text under dan's own name");
    loud.disconnect();
    newcomer.disconnect();
    await crewStillTalks("a thousand long texts");
});

// A frame too large is refused from its header: the server does not wait for the payload.
await attack("a frame too large", async () => {
    const socket = rawSocket(services.url);
    await until(() => socket.received.includes("0{\"sid\""), "the raw socket's handshake");
    socket.write(frame("4" + "x".repeat(1000), 3990000));
    await until(() => closedWith(socket.received, 1009), "a close with 1009 before the payload", 3000);
    socket.destroy();

    // Peers that send the refused frame whole and then close in turn, as clients do, hear the refusal and the end
    // of the connection, not a reset; and the server keeps none of their payloads meanwhile.
    const before = services.residentMegabytes();
    const whole = Array.from({ length: 40 }, (_, i) => rawSocket(services.url, { localAddress: `127.0.0.${40 + (i % 4)}` }));
    await until(() => whole.every((s) => s.received.includes("0{\"sid\"")), "the whole frames' handshakes");
    for (const s of whole) s.write(frame("4" + "x".repeat(3990000 - 1)));
    await until(() => whole.every((s) => closedWith(s.received, 1009) && s.writableLength === 0), "the whole frames sent and refused");
    await sleep(200);
    const grown = services.residentMegabytes() - before;
    checkMemory(grown < 40, `40 refused frames of 4 MB grew the server by ${grown.toFixed(0)} MB`);
    for (const s of whole) s.end(closeFrame(1009));
    await within(Promise.all(whole.map((s) => s.ended)), 10000, "the whole frames' connections ending");
    const failures = whole.map((s) => s.failure).filter((failure) => failure);
    check(failures.length === 0 && whole.every((s) => s.finished), `each whole frame's connection ends cleanly: ${failures}`);

    // Nor can a refused peer hold its connection: one that never stops sending is cut off after a few megabytes,
    // and one that trickles and never closes, after a few seconds.
    const pouring = rawSocket(services.url, { allowHalfOpen: true });
    const trickling = rawSocket(services.url, { allowHalfOpen: true });
    await until(() => [pouring, trickling].every((s) => s.received.includes("0{\"sid\"")), "the endless peers' handshakes");
    for (const s of [pouring, trickling]) s.write(frame("4", 2 ** 40));
    const chunk = Buffer.alloc(64 * 1024, "x");
    const pour = () => {
        while (!pouring.destroyed && pouring.write(chunk));
        if (!pouring.destroyed) pouring.once("drain", pour);
    };
    pour();
    const trickle = setInterval(() => trickling.destroyed || trickling.write("x".repeat(100)), 100);
    await within(pouring.ended, 10000, "the server cutting off a peer that never stops sending");
    await within(trickling.ended, 10000, "the server cutting off a peer that trickles");
    clearInterval(trickle);
    // The one cut off mid-stream may lose the refusal to the reset; the other heard it, and the server's FIN.
    check(closedWith(trickling.received, 1009) && trickling.finished, "the trickling peer heard 1009 and the FIN first");
    await crewStillTalks("frames too large");
});

// Sockets that each left a frame just under the limit and idle hold no copy of it. Sockets that prove no player hold
// only a few of the slots, so these are fifty players' own.
await attack("idle sockets with large frames", async () => {
    const idlers = await Promise.all(Array.from({ length: 50 }, (_, i) => services.signUp(`Idler${i}`, 1)));
    const before = services.residentMegabytes();
    const idle = [];
    for (let i = 0; i < 200; ++i) {
        const socket = rawSocket(services.url, { player: idlers[i % 50], teamId: elsewhere, localAddress: `127.0.0.${20 + (i % 4)}` });
        idle.push(socket);
    }
    await until(() => idle.every((s) => s.received.includes("0{\"sid\"")), "the idle sockets' handshakes");
    for (const socket of idle) {
        socket.write(frame("40"));
        socket.write(frame("42" + JSON.stringify(["noise", "x".repeat(999000 - 20)])));
    }
    await sleep(2000);
    const grown = services.residentMegabytes() - before;
    check(idle.every((s) => !s.closed), "the idle sockets are still connected");
    checkMemory(grown < 60, `200 idle sockets grew the server by ${grown.toFixed(0)} MB`);
    for (const socket of idle) socket.destroy();
});

// One member floods the chat from four sockets with texts at their longest, never waiting for an answer: past their
// allowance the texts are refused, and another team's texts are all taken meanwhile. How quickly is the benchmark's
// to weigh; here the times are only shown.
await attack("one member's flood", async () => {
    const apart = new Services(build);
    process.on("exit", () => apart.remove());
    await apart.start(0);
    // The other team's six talk at a game's pace, each a text every half second or so, and one listens.
    const calmPlayers = await Promise.all(["Amy", "Abe", "Ada", "Al", "Ann", "Art", "Ike"].map((name) => apart.signUp(name)));
    const flo = await apart.signUp("Flo");
    const calm = await apart.team("Calm", ...calmPlayers);
    const loud = await apart.team("Loud", flo);
    const talkers = calmPlayers.map((player) => Object.assign(member(player, calm, {}, apart), { player }));
    const floods = Array.from({ length: 4 }, () => member(flo, loud, {}, apart));
    const joined = await within(Promise.all([...talkers, ...floods].map((s) => s.joined)), 10000, "the joins");
    check(joined.every((j) => j === "connected"), `everyone joins: ${joined}`);
    const timed = async (ms) => {
        const times = [];
        const end = Date.now() + ms;
        await Promise.all(talkers.slice(1).map(async (talker, t) => {
            await sleep(t * 90);
            for (let n = 0; Date.now() < end; ++n) {
                const started = performance.now();
                const [code] = await within(ask(talker, text(talker.player, `calm+${t}+${n}+${ms}`)), 5000, "a calm member's answer");
                check(code === 0, `a calm member's text is taken, not ${code}`);
                times.push(performance.now() - started);
                await sleep(550);
            }
        }));
        return times.sort((a, b) => a - b)[Math.floor(times.length * 0.99)];
    };
    const before = await timed(4000);

    const longest = text(flo, "%22".repeat(1333));
    const taken = [];
    const pour = setInterval(() => {
        for (const socket of floods) {
            if ((socket.io.engine?.transport?.ws?.bufferedAmount ?? 0) > 256 * 1024) continue;
            for (let i = 0; i < 20; ++i) socket.emit("update_chat", longest, (code) => code === 0 && taken.push(Date.now()));
        }
    }, 5);
    const pouring = Date.now();
    const during = await timed(10000);
    clearInterval(pour);
    const seconds = (Date.now() - pouring) / 1000;
    console.log(`one member's flood: another team's p99 ${before.toFixed(1)} ms before, ${during.toFixed(1)} ms during; ${taken.length} of the flood's texts taken in ${seconds.toFixed(0)} s`);
    check(taken.length <= 20 + 2 * seconds + 5, `the flooding member's ${taken.length} texts taken in ${seconds.toFixed(0)} s stay within the allowance`);
    for (const socket of [...talkers, ...floods]) socket.disconnect();
    apart.remove();
});

// Joined members all send a frame just under the limit at once, from 500 sockets of 125 players: the server reads
// only a few such frames at a time, so its memory stays bounded, and gives it back once they are gone. Under the
// sanitizers, which weigh no memory, a fifth of them still wait for their turns, in a fraction of the time.
await attack("500 members' largest frames", async () => {
    const apart = new Services(build);
    process.on("exit", () => apart.remove());
    await apart.start(0);
    const players = [], playing = sanitized ? 25 : 125;
    for (let i = 0; i < playing; i += 25) players.push(...(await Promise.all(Array.from({ length: 25 }, (_, j) => apart.signUp(`Big ${i + j}`)))));
    const teams = [];
    for (let t = 0; t < playing; t += 5) teams.push(await apart.team(`Big ${t}`, ...players.slice(t, t + 5)));
    await sleep(1000);
    const idle = apart.residentMegabytes();
    // They join a hundred at a time, as games open.
    const sockets = [], joined = [];
    for (let first = 0; first < players.length; first += 25) {
        const batch = players.slice(first, first + 25).flatMap((player, j) => Array.from({ length: 4 }, (_, k) =>
            member(player, teams[Math.floor((first + j) / 5)], { localAddress: `127.0.1.${((first + j) * 4 + k) % 10 + 1}` }, apart)));
        sockets.push(...batch);
        joined.push(...(await within(Promise.all(batch.map((s) => s.joined)), 30000, "the joins")));
    }
    check(joined.every((j) => j === "connected"), `all ${sockets.length} join: ${joined.filter((j) => j !== "connected").slice(0, 3)}`);
    let peak = apart.residentMegabytes();
    const sampler = setInterval(() => (peak = Math.max(peak, apart.residentMegabytes())), 50);
    const largest = "A".repeat(999000 - 40);
    const answers = await within(Promise.all(sockets.flatMap((s) => [0, 1].map(() => ask(s, largest)))), 120000, "the large frames' answers");
    clearInterval(sampler);
    check(answers.every(([code]) => code === 140), `each large frame is refused as no message: ${answers.find(([code]) => code !== 140)}`);
    check(sockets.every((s) => s.connected), "every member is still connected");
    checkMemory(peak <= 150, `500 members' largest frames took the server to ${peak.toFixed(0)} MB, ${idle.toFixed(0)} MB idle`);
    for (const socket of sockets) socket.disconnect();
    const closed = Date.now();
    await until(() => sanitized || apart.residentMegabytes() <= idle * 1.2, `the memory back within 20 % of ${idle.toFixed(0)} MB`, 60000);
    console.log(`500 members' largest frames: ${idle.toFixed(0)} MB idle, ${peak.toFixed(0)} MB at most, back in ${((Date.now() - closed) / 1000).toFixed(1)} s`);
    apart.remove();
});

// Members who never read are dropped once they fall behind, rather than held in memory: twenty sockets of five
// players stop reading while a mate talks.
await attack("members who never read", async () => {
    const [talker, ...deafPlayers] = await Promise.all(["Tom", "Dee", "Dot", "Del", "Dru", "Dax"].map((name) => services.signUp(name)));
    const quiet = await services.team("Quiet", talker, ...deafPlayers);
    const talking = member(talker, quiet);
    check((await within(talking.joined, 5000, "tom joining")) === "connected", "tom joins");
    const before = services.residentMegabytes();
    const deaf = deafPlayers.flatMap((player) => Array.from({ length: 4 }, () => rawSocket(services.url, { player, teamId: quiet })));
    await until(() => deaf.every((s) => s.received.includes("0{\"sid\"")), "the deaf sockets' handshakes");
    for (const socket of deaf) {
        socket.write(frame("40/tandixchat,"));
        socket.pause();
    }
    const deafSince = Date.now();
    await until(() => talking.heard.filter((m) => m.type === 2).length === deafPlayers.length, "the deaf players online");
    const longest = "%22".repeat(1365);
    let peak = 0;
    for (let sent = 0; sent < 3000; sent += 100) {
        await within(Promise.all(Array.from({ length: 100 }, () => ask(talking, text(talker, longest)))), 30000, "tom's texts' answers");
        peak = Math.max(peak, services.residentMegabytes() - before);
    }
    await until(() => talking.heard.filter((m) => m.type === 3).length === deafPlayers.length, "the deaf players dropped", 5000);
    // Pings would have found them gone after 45 s; falling behind is found long before. Under the sanitizers the
    // texts alone can take that long, so there only the drop itself is asked for.
    check(sanitized || Date.now() - deafSince < 30000, `the deaf sockets went only after ${Date.now() - deafSince} ms`);
    checkMemory(peak < 150, `twenty deaf sockets grew the server by ${peak.toFixed(0)} MB`);
    for (const socket of deaf) socket.destroy();
    talking.disconnect();
    await crewStillTalks("deaf members");
});

// Strangers with no session fill no chat: from eight addresses, 512 sockets that are refused at their join leave at
// once, and 512 that never ask to join hold a few slots only, until their deadline however they answer pings; players
// get in meanwhile.
await attack("strangers with no session", async () => {
    const strangers = () => Array.from({ length: 512 }, (_, i) => {
        const socket = rawSocket(services.url, { localAddress: `127.0.1.${1 + (i % 8)}` });
        socket.ended.then(() => (socket.gone = true));
        return socket;
    });
    const opened = (s) => s.received.includes("0{\"sid\"");
    const answered = (s) => opened(s) || s.received.includes("HTTP/1.1 403") || s.gone;
    const danGetsIn = async (what) => {
        const socket = member(dan, crew);
        check((await within(socket.joined, 5000, `dan joining ${what}`)) === "connected", `dan gets in ${what}`);
        socket.disconnect();
    };

    const asking = strangers();
    await until(() => asking.every(answered), "the asking strangers' handshakes", 30000);
    for (const socket of asking.filter(opened)) socket.write(frame("40/tandixchat,"));
    await until(() => asking.every((s) => s.gone || s.received.includes("44/tandixchat")), "the strangers' refusals", 10000);
    const refused = asking.filter((s) => s.received.includes("44/tandixchat"));
    check(refused.length > 0, "some strangers were refused at their join");
    // The close is the server's at once; the peer's answer to it it waits for no longer than for a pong.
    await until(() => refused.every((s) => s.gone || closedWith(s.received, 1000)), "the refused strangers' sockets closed", 5000);
    await danGetsIn("after 512 refused strangers");
    for (const socket of asking) socket.destroy();

    const idle = strangers();
    await until(() => idle.every(answered), "the idle strangers' handshakes", 30000);
    const since = Date.now();
    const held = idle.filter((s) => opened(s) && !s.gone);
    check(held.length > 0 && held.length <= 64, `strangers who never join hold at most 64 slots, not ${held.length}`);
    await danGetsIn("beside 512 idle strangers");
    // They answer every ping, and still leave at the join deadline of 45 s.
    const pongs = setInterval(() => held.forEach((s) => s.gone || s.write(frame("3"))), 5000);
    await until(() => held.every((s) => s.gone || closedWith(s.received, 1000)), "the idle strangers leaving at their deadline", 55000);
    clearInterval(pongs);
    check(Date.now() - since > 40000, `the idle strangers were held to their deadline, not ${Date.now() - since} ms`);
    for (const socket of idle) socket.destroy();
    await crewStillTalks("strangers with no session");
});

// --- Identity and roles ---

// A stranger who knows the key and the ids cannot speak as the leader: the socket carries the session it speaks for.
await attack("a stranger as the leader", async () => {
    const refusals = [
        [{ cookie: null }, "MissingChatSecret", "no session"],
        [{ cookie: "__session=forged.0.token" }, "InvalidChatSecret", "a forged session"],
        [{}, "InvalidChatUserId", "eve's own session"],
    ];
    for (const [options, expected, what] of refusals) {
        const impostor = member(eve, crew, { ...options, values: { userId: ann.userId, nickname: "Ann" } });
        const joined = await within(impostor.joined, 5000, `the answer to ${what}`);
        check(joined === expected, `joining as the leader with ${what} is refused with ${expected}, not ${joined}`);
        impostor.disconnect();
    }
});

// What the leaders announce must be so in the backend, and the names are the backend's.
await attack("announcements the backend never made", async () => {
    const cidSocket = member(cid, crew, { values: { nickname: "Ann" } });
    const danSocket = member(dan, crew);
    check((await within(Promise.all([cidSocket.joined, danSocket.joined]), 5000, "cid and dan joining")).every((j) => j === "connected"), "cid and dan join");
    annSocket.heard.length = 0;
    const kind = (type, record) => seal(key, iv, wrap(type, { senderId: "", senderName: "", sentTimestamp: 0, ...record }));
    const attempts = [
        [cidSocket, cid, 8, { kickUserId: ann.userId }, 132, "a co-leader's kick of the leader"],
        [cidSocket, cid, 5, { guildMember: { memberId: "ghost", nickname: "Ghost" } }, 132, "a made-up member's join"],
        [danSocket, dan, 14, { totalCount: 8, remainingCount: 8, isBattlePassPremiumPurchased: true }, 140, "a lives request the backend never opened"],
        [danSocket, dan, 9, { promoteUserId: dan.userId }, 132, "a promotion the backend never made"],
    ];
    for (const [socket, player, type, record, expected, what] of attempts) {
        const [code] = await within(ask(socket, kind(type, { ...record, senderId: player.userId })), 5000, `the answer to ${what}`);
        check(code === expected, `${what} is refused with ${expected}, not ${code}`);
    }
    const [code, stored] = await within(ask(cidSocket, text(cid, "it+is+me")), 5000, "cid's text");
    check(code === 0 && open(key, iv, stored).record.senderName === "Cid", "cid's text goes under cid's own name");
    await until(() => heardText(annSocket, "it+is+me"), "ann hearing cid");
    const relayed = annSocket.heard.filter((m) => [5, 8, 9, 14].includes(m.type));
    check(relayed.length === 0, `ann heard nothing of the refused: ${relayed.map((m) => m.type)}`);

    // Done through the backend first, the same messages go through.
    check((await services.post("/guild/requestGuildHelp", {}, dan)).serverReturnCode === 0, "dan asks the backend for lives");
    const [asked] = await ask(danSocket, kind(14, { senderId: dan.userId, totalCount: 5, remainingCount: 5, isBattlePassPremiumPurchased: false }));
    check(asked === 0, `a lives request the backend opened is taken, not ${asked}`);
    const kicked = await services.post("/guild/kickGuildMember", { kickUserId: dan.userId, guildId: crew }, ann);
    check(kicked.serverReturnCode === 0, `ann kicks dan: ${JSON.stringify(kicked)}`);
    const [kick] = await ask(annSocket, kind(8, { senderId: ann.userId, kickUserId: dan.userId }));
    check(kick === 0, `the leader's kick after the backend's is taken, not ${kick}`);
    await until(() => danSocket.heard.some((m) => m.type === 8), "dan hearing the kick");
    cidSocket.disconnect();
    danSocket.disconnect();
});

// A player who signs in again ends what the earlier sign-in held: its session buys no token, and its token opens
// neither the backend nor the chat.
await attack("a token from before a sign-in", async () => {
    const fay = await services.signUp("Fay");
    const teamId = await services.team("Fay Club", fay);
    const again = await services.post("/auth/signIn", { email: "Fay@example.com", password: "open sesame" });
    check(again.success && again.userId === fay.userId, `fay signs in again: ${JSON.stringify(again)}`);
    const now = { ...fay, token: (await services.post("/auth/token", { session: again.session })).token };
    const stale = await services.post("/auth/token", { session: fay.session });
    check(!stale.success, `the earlier session buys no token: ${JSON.stringify(stale)}`);
    const refused = await services.post("/appV2/getUserData", {}, fay);
    check(refused.serverReturnCode !== 0 && !refused.userData, `the earlier token opens no record: ${JSON.stringify(refused)}`);
    check((await services.post("/appV2/getUserData", {}, now)).serverReturnCode === 0, "the new token opens fay's record");
    const old = member(fay, teamId);
    const joined = await within(old.joined, 5000, "the earlier token's join");
    check(joined === "InvalidChatSecret", `the earlier token opens no chat: ${joined}`);
    old.disconnect();
    const fresh = member(now, teamId);
    check((await within(fresh.joined, 5000, "the new token's join")) === "connected", "the new token opens the chat");
    fresh.disconnect();
});

// A social id is no secret: a team's list shows it. The record its look-up hands over holds the id that the
// account's password derives from, so only the provider's proof of that very id gets it, as a device that signs in
// to that social account on switching accounts has.
await attack("a look-up by a social id alone", async () => {
    const gus = await services.signUp("Gus");
    const alex = await services.post("/auth/socialProfile", { provider: "facebook.com", profile: "Alex" });
    const linked = await services.post("/auth/link", { session: gus.session, provider: "facebook.com", proof: alex.token });
    check(linked.success, `gus links alex: ${JSON.stringify(linked)}`);
    await services.post("/appV2/updateUserData", { facebookId: alex.userId, deviceUniqueId: "gus-device" }, gus);
    const shown = (await services.post("/guild/getGuild", { guildId: await services.team("Gus Club", gus) }, eve)).guild.members;
    const socialId = shown.find((m) => m.memberId === gus.userId)?.facebookId;
    check(socialId === alex.userId, `the team shows gus's social id: ${JSON.stringify(shown)}`);

    const sam = await services.post("/auth/socialProfile", { provider: "facebook.com", profile: "Sam" });
    const robin = await services.post("/auth/socialProfile", { provider: "playgames.google.com", profile: "Robin" });
    const forged = alex.token.replace(/.$/, (c) => (c === "0" ? "1" : "0"));
    const lookUps = [
        ["/appV2/getUserDataWithFacebookId", { facebookId: socialId }, "no proof"],
        ["/appV2/getUserDataWithFacebookId", { facebookId: socialId, facebookAccessToken: sam.token }, "another's proof"],
        ["/appV2/getUserDataWithFacebookId", { facebookId: socialId, facebookAccessToken: eve.token }, "eve's own token"],
        ["/appV2/getUserDataWithFacebookId", { facebookId: socialId, facebookAccessToken: forged }, "a forged proof"],
        ["/appV2/getUserDataWithFacebookLimitedLogin", { facebookId: socialId, facebookJWT: robin.token }, "another provider's proof"],
        ["/appV2/getUserDataWithGooglePlayGamesId", { googlePlayGamesId: socialId, googlePlayGamesAuthToken: alex.token }, "the proof for another provider"],
    ];
    for (const [path, body, what] of lookUps) {
        const answer = await services.post(path, body, eve);
        check(answer.serverReturnCode !== 0 && !answer.userData, `a look-up with ${what} hands over nothing: ${JSON.stringify(answer)}`);
    }

    // Eve's device signs in to alex with the provider: the account switch finds gus's record, and its keys.
    const proven = await services.post("/appV2/getUserDataWithFacebookId", { facebookId: socialId, facebookAccessToken: alex.token }, eve);
    check(proven.serverReturnCode === 0 && proven.isUserExist && !proven.isSameUser, `the proven look-up finds gus: ${JSON.stringify(proven)}`);
    check(proven.userData.deviceUniqueId === "gus-device", "and hands over what the switch needs");
    const switched = await services.post("/auth/signInSocial", { provider: "facebook.com", proof: alex.token });
    check(switched.success && switched.userId === gus.userId, `the proven sign-in opens gus's account: ${JSON.stringify(switched)}`);
});

await crewStillTalks("everything");
annSocket.disconnect();
bobSocket.disconnect();
services.remove();
console.log("all passed");
process.exit(0);
