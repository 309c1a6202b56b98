// Measured runs of tandix-services' chat under load, on loopback only, bounded in count and time:
//     node tests/peers/chat-load.mjs BUILD_FOLDER [crowd|calm|flood|self-test|both]
// "crowd": one account opens 512 sockets and one member sends 1,000 texts at their longest, while another team
// chats; prints that team's acknowledgement times. "calm": 500 chatting sockets, 200 syncing players and 20 sockets
// that never read; "flood" the same while the server is killed five times. Both print the acknowledgement and sync
// times, the sockets dropped, what was lost or doubled and the server's largest resident memory. "self-test" runs
// "calm" and spoils its records afterwards, to see each check fail. "both": crowd, calm and flood. Exits 1 when a
// figure is past its bound (crowd: p99 of 100 ms; calm and flood: acknowledgements p50 20 ms and p99 250 ms, syncs
// p99 500 ms, no socket dropped but by a kill, nothing lost or doubled, 200 MB).
import http from "node:http";
import { createHash } from "node:crypto";
import { open } from "./envelope.mjs";
import { frame, rawSocket } from "./raw-socket.mjs";
import { Services, key, iv, settings, sleep, text } from "./services.mjs";

const services = new Services(process.argv[2] ?? "build/release");
const which = process.argv[3] ?? "both";
let failed = false;
const report = (line, holds) => {
    console.log(`${holds ? "ok  " : "PAST"} ${line}`);
    failed ||= !holds;
};
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const address = (i) => `127.0.0.${10 + (i % 16)}`;

// A POST from one of several loopback addresses, retried while the server is down.
function postFrom(path, body, player, from) {
    const text = JSON.stringify(body);
    const headers = { "content-type": "application/json", "content-length": Buffer.byteLength(text) };
    if (player) {
        headers.hash = createHash("sha256").update(settings.signingConstant + player.userId + text).digest("hex");
        headers.cookie = `__session=${player.token}`;
    }
    const { hostname, port } = new URL(services.url);
    return new Promise((done) => {
        const request = http.request({ host: hostname, port, path, method: "POST", headers, localAddress: from, agent: false },
            (answer) => {
                let data = "";
                answer.on("data", (chunk) => (data += chunk));
                answer.on("end", () => {
                    try {
                        done(JSON.parse(data));
                    } catch {
                        done(null);
                    }
                });
            });
        request.on("error", () => done(null));
        request.setTimeout(15000, () => request.destroy());
        request.end(text);
    });
}

async function inBatches(count, size, make) {
    const made = [];
    for (let first = 0; first < count; first += size)
        made.push(...(await Promise.all(Array.from({ length: Math.min(size, count - first) }, (_, i) => make(first + i)))));
    return made;
}

// `options.deaf`: what it hears is counted, not read, so that the peers' own work stays small beside the server's.
function member(player, teamId, options = {}) {
    const socket = services.connect(player, teamId, options);
    socket.heard = [];
    socket.count = 0;
    socket.on("update_chat", (cipher) => (options.deaf ? ++socket.count : socket.heard.push(open(key, iv, cipher))));
    socket.joined = new Promise((done) => {
        socket.on("connect", () => done("connected"));
        socket.on("connect_error", (error) => done(error.message));
        // The server ended it before any answer; a refusal's own close comes just before its error.
        socket.io.on("close", (reason) => setTimeout(() => done(reason), 0));
    });
    return socket;
}
// The acknowledgement's code and how long it took, or null when none came in time.
function ask(socket, cipher, ms = 10000) {
    const started = performance.now();
    return new Promise((done) => {
        const timer = setTimeout(() => done(null), ms);
        socket.emit("update_chat", cipher, (code) => {
            clearTimeout(timer);
            done({ code, ms: performance.now() - started });
        });
    });
}

async function crowd() {
    await services.start(0);
    const [ann, bob, dan, eve] = await Promise.all(["Ann", "Bob", "Dan", "Eve"].map((name) => services.signUp(name)));
    const crew = await services.team("Crew", ann, bob);
    const loud = await services.team("Loud", dan, eve);
    const annSocket = member(ann, crew), bobSocket = member(bob, crew);
    await Promise.all([annSocket.joined, bobSocket.joined]);

    const times = [];
    let talking = true;
    const chatting = (async () => {
        for (let n = 0; talking; ++n) {
            const answer = await ask(n % 2 ? annSocket : bobSocket, text(n % 2 ? ann : bob, `hello+${n}`));
            times.push(answer?.code === 0 ? answer.ms : Infinity);
            await sleep(20);
        }
    })();
    const quietTimes = [];
    await sleep(2000);
    quietTimes.push(...times);
    times.length = 0;

    const many = [];
    for (let i = 0; i < 512; ++i) many.push(member(eve, loud, { deaf: true }));
    const danSocket = member(dan, loud);
    await danSocket.joined;
    const longest = "%22".repeat(1365);
    for (let sent = 0; sent < 1000; sent += 20)
        await Promise.all(Array.from({ length: 20 }, (_, i) => ask(danSocket, text(dan, `${sent + i}${longest}`.slice(0, 4096)))));
    await Promise.all(many.map((s) => s.joined));
    talking = false;
    await chatting;
    const held = many.filter((s) => s.connected).length;
    for (const s of [...many, danSocket, annSocket, bobSocket]) s.disconnect();
    services.remove();

    console.log(`crowd: the other team's ${quietTimes.length} acknowledgements before: p50 ${percentile(quietTimes, 0.5).toFixed(1)} ms, p99 ${percentile(quietTimes, 0.99).toFixed(1)} ms`);
    report(`crowd: the other team's ${times.length} acknowledgements beside 512 sockets of one account and 1,000 longest texts: p50 ${percentile(times, 0.5).toFixed(1)} ms, p99 ${percentile(times, 0.99).toFixed(1)} ms, max ${Math.max(...times).toFixed(1)} ms`,
        percentile(times, 0.99) < 100);
    report(`crowd: one account holds ${held} of its 512 sockets`, held <= 4);
}

// 500 chatting sockets in 50 teams beside 200 syncing players, through `kills` kill -9 of the server. A text is
// timed from its sending to its acknowledgement, and one that got none counts as endless, unless a kill came while
// it waited. `spoil` is the self-test: the run's own records are spoiled after it, so that each check must fail.
async function flood({ kills, spoil = false }) {
    await services.start(0);
    const port = services.port();
    const teams = 50, perTeam = 10, syncing = 200, seconds = 45;
    const name = kills ? "flood" : spoil ? "self-test" : "calm";
    const chatters = await inBatches(teams * perTeam, 25, (i) => services.signUp(`Chatter ${i}`));
    const syncers = await inBatches(syncing, 25, (i) => services.signUp(`Syncer ${i}`, 1));
    // Five more members, in the first five teams, whose sockets never read: players of their own, so that their
    // sockets take no chatting member's place among a player's few.
    const deafPlayers = await inBatches(5, 5, (i) => services.signUp(`Deaf ${i}`));
    const teamIds = await inBatches(teams, 5, (t) => services.team(`Team ${t}`, ...chatters.slice(t * perTeam, (t + 1) * perTeam), ...deafPlayers.slice(t, t + 1)));
    const sessionsBefore = await inBatches(syncing, 25, async (i) =>
        (await postFrom("/appV2/getUserData", {}, syncers[i], address(i)))?.userData?.sessionCount ?? 0);

    let peak = services.residentMegabytes();
    const sampler = setInterval(() => {
        try {
            peak = Math.max(peak, services.residentMegabytes());
        } catch {
            // between a kill and the next start
        }
    }, 100);

    // When the server was down, from its kill to a second after it listened again.
    const outages = [];
    let downSince = null;
    const overlapsOutage = (from, to) => (downSince !== null && to >= downSince) || outages.some(([down, up]) => from <= up && to >= down);

    // Chatting sockets: each says numbered texts, one at a time, and notes the acknowledged ones.
    const acked = new Map();  // message -> team
    const times = [];
    const drops = [];  // when a chatting socket lost its connection
    let running = true;
    const sockets = chatters.map((player, i) => {
        const socket = member(player, teamIds[Math.floor(i / perTeam)], { reconnection: true, localAddress: address(i), deaf: true });
        socket.player = player;
        socket.team = teamIds[Math.floor(i / perTeam)];
        socket.on("disconnect", (reason) => running && reason !== "io client disconnect" && drops.push([performance.now(), reason]));
        return socket;
    });
    await Promise.all(sockets.map((s) => s.joined));
    const chatting = sockets.map(async (socket, i) => {
        await sleep(Math.random() * 2000);
        for (let n = 0; running; ++n) {
            if (!socket.connected) {
                await sleep(200);
                continue;
            }
            const message = `p${i}-${n}`;
            const started = performance.now();
            const answer = await ask(socket, text(socket.player, message), 10000);
            if (answer?.code === 0) {
                acked.set(message, socket.team);
                times.push(answer.ms);
            } else if (!overlapsOutage(started, performance.now())) {
                times.push(Infinity);
            }
            await sleep(1500 + Math.random() * 1000);
        }
    });

    // Syncing players: each reports its next level and one more session, and notes the acknowledged ones; a sync
    // whose answer never came may or may not have been kept.
    const syncedLevel = new Map();
    const syncTimes = [];
    const syncsAcked = new Array(syncing).fill(0), syncsUnheard = new Array(syncing).fill(0);
    const syncing_ = syncers.map(async (player, i) => {
        let level = 1;
        while (running) {
            const started = performance.now();
            const answer = await postFrom("/appV2/updateUserData", { levelsDelta: [level + 1], sessionCountDelta: 1 }, player, address(i + 7));
            if (answer?.serverReturnCode === 0) {
                syncTimes.push(performance.now() - started);
                syncedLevel.set(player.userId, ++level);
                ++syncsAcked[i];
            } else {
                ++syncsUnheard[i];
                if (!overlapsOutage(started, performance.now())) syncTimes.push(Infinity);
                await sleep(200);
            }
            await sleep(300 + Math.random() * 400);
        }
    });

    // Twenty sockets of five players that stop reading.
    const openDeaf = () => deafPlayers.flatMap((player, p) =>
        Array.from({ length: 4 }, () => rawSocket(services.url, { player, teamId: teamIds[p], localAddress: address(p + 3) })));
    let deaf = openDeaf();
    const muffle = async (sockets) => {
        await sleep(500);
        for (const socket of sockets) {
            socket.write(frame("40/tandixchat,"));
            socket.pause();
        }
    };
    await muffle(deaf);

    for (let kill = 0; kill < kills; ++kill) {
        await sleep((seconds * 1000) / (kills + 1));
        const down = (downSince = performance.now());
        services.kill("SIGKILL");
        await sleep(500);
        for (const socket of deaf) socket.destroy();
        await services.start(port);
        outages.push([down, performance.now() + 1000]);
        downSince = null;
        deaf = openDeaf();
        await muffle(deaf);
    }
    await sleep((seconds * 1000) / (kills + 1));
    running = false;
    await Promise.all([...chatting, ...syncing_]);
    clearInterval(sampler);
    for (const socket of deaf) socket.destroy();
    const dropped = drops.filter(([at]) => !overlapsOutage(at, at)).length;
    if (dropped > 0) console.log(`${name}: dropped: ${drops.filter(([at]) => !overlapsOutage(at, at)).map(([, reason]) => reason)}`);

    // What the rooms kept: every acknowledged text once, nothing twice; every acknowledged level still there, and
    // each acknowledged sync counted once.
    const kept = new Map();  // team -> message -> count
    for (let t = 0; t < teams; ++t) {
        const observer = member(chatters[t * perTeam], teamIds[t]);
        for (const deadline = Date.now() + 10000; observer.heard.length === 0 && Date.now() < deadline;) await sleep(20);
        const seen = new Map();
        for (const entry of observer.heard[0]?.record.chatHistory ?? []) {
            if (entry.messageType !== 4) continue;
            const message = JSON.parse(entry.messageData).message;
            seen.set(message, (seen.get(message) ?? 0) + 1);
        }
        kept.set(teamIds[t], seen);
        observer.disconnect();
    }
    const records = await inBatches(syncing, 25, (i) => postFrom("/appV2/getUserData", {}, syncers[i], address(3 + i)));
    for (const socket of sockets) socket.disconnect();
    services.remove();

    if (spoil) {
        // One acknowledged text that the rooms lost, one they kept twice, a text and a sync that were never
        // answered, a socket dropped, a sync lost and one counted twice.
        acked.set("never-kept", teamIds[0]);
        const seen = [...kept.values()][1];
        seen.set([...seen.keys()][0], 2);
        times.push(...Array.from({ length: times.length }, () => Infinity));
        syncTimes.push(...Array.from({ length: syncTimes.length }, () => Infinity));
        ++syncsAcked[0];
        records[1].userData.sessionCount += syncsUnheard[1] + 1;
    }
    let lost = 0, doubled = 0, count = 0;
    for (const [message, team] of acked) if (!kept.get(team)?.has(message)) ++lost;
    for (const seen of kept.values()) for (const n of seen.values()) if ((count += 1, n > 1)) ++doubled;
    let levelsLost = 0, syncsLost = 0, syncsDoubled = 0;
    syncers.forEach((player, i) => {
        const data = records[i]?.userData;
        if ((data?.currentLevel ?? 0) < (syncedLevel.get(player.userId) ?? 0)) ++levelsLost;
        const sessions = (data?.sessionCount ?? 0) - sessionsBefore[i];
        if (sessions < syncsAcked[i]) ++syncsLost;
        if (sessions > syncsAcked[i] + syncsUnheard[i]) ++syncsDoubled;
    });
    const droppedSockets = dropped + (spoil ? 1 : 0);

    const figures = {
        texts: acked.size, kept: count, ackP50: percentile(times, 0.5), ackP99: percentile(times, 0.99),
        syncs: syncTimes.length, syncP50: percentile(syncTimes, 0.5), syncP99: percentile(syncTimes, 0.99),
    };
    console.log(`${name}: ${figures.texts} texts acknowledged (${figures.kept} kept), acknowledgements p50 ${figures.ackP50.toFixed(1)} ms, p99 ${figures.ackP99.toFixed(1)} ms; ${figures.syncs} syncs, p50 ${figures.syncP50.toFixed(1)} ms, p99 ${figures.syncP99.toFixed(1)} ms; ${kills} kills`);
    const checks = [
        [`${name}: acknowledgements p50 ${figures.ackP50.toFixed(1)} ms, p99 ${figures.ackP99.toFixed(1)} ms`, figures.ackP50 <= 20 && figures.ackP99 <= 250],
        [`${name}: syncs p99 ${figures.syncP99.toFixed(1)} ms`, figures.syncP99 <= 500],
        [`${name}: chatting sockets dropped but by a kill: ${droppedSockets}`, droppedSockets === 0],
        [`${name}: acknowledged texts lost ${lost}, texts doubled ${doubled}`, lost + doubled === 0],
        [`${name}: acknowledged levels lost ${levelsLost}, syncs lost ${syncsLost}, syncs doubled ${syncsDoubled}`, levelsLost + syncsLost + syncsDoubled === 0],
        [`${name}: largest resident memory ${peak.toFixed(0)} MB over ${kills} kills`, peak < 200],
    ];
    if (!spoil) {
        for (const [line, holds] of checks) report(line, holds);
        return figures;
    }
    // Every check but the memory's must see what was spoiled.
    for (const [line, holds] of checks.slice(0, -1)) report(`the self-test's spoiled check fails: ${line}`, !holds);
    return figures;
}

if (which === "crowd" || which === "both") await crowd();
if (which === "calm" || which === "both") await flood({ kills: 0 });
if (which === "flood" || which === "both") await flood({ kills: 5 });
if (which === "self-test") await flood({ kills: 0, spoil: true });
process.exit(failed ? 1 : 0);
