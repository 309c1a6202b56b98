// A tandix-services of its own for a script, in a fresh data folder, and players made through its endpoints.
import { spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { io } from "socket.io-client";
import { seal, wrap } from "./envelope.mjs";

export const settings = JSON.parse(readFileSync("assets/settings.json", "utf8"));
export const key = settings.chatCipherKey, iv = settings.chatCipherIv;
export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export class Services {
    /// `overlay`: settings that replace the game's own in this server's data folder.
    constructor(build, overlay) {
        this.build = build;
        this.data = mkdtempSync(join(tmpdir(), "tandix-services-"));
        if (overlay) {
            mkdirSync(join(this.data, "services"), { recursive: true });
            writeFileSync(join(this.data, "services", "settings.json"), JSON.stringify(overlay));
        }
        this.process = null;
        this.url = "";
    }

    /// Starts it on that port (0: any) and waits until it listens; `now` sets where its clock starts.
    async start(port = 0, now) {
        const words = ["--data", join(this.data, "services"), "--port", String(port)];
        if (now !== undefined) words.push("--now", String(now));
        this.process = spawn(`${this.build}/tandix-services`, words);
        this.url = await new Promise((done) => {
            this.process.stdout.on("data", (text) => {
                const found = /Listening on (\S+)/.exec(String(text));
                if (found) done(found[1]);
            });
        });
        return this.url;
    }

    port() {
        return Number(new URL(this.url).port);
    }

    /// Its resident memory in megabytes, as the system counts it.
    residentMegabytes() {
        const status = readFileSync(`/proc/${this.process.pid}/status`, "utf8");
        return Number(/VmRSS:\s+(\d+)/.exec(status)[1]) / 1024;
    }

    kill(signal = "SIGKILL") {
        this.process?.kill(signal);
    }

    remove() {
        this.kill();
        rmSync(this.data, { recursive: true, force: true });
    }

    async post(path, body, player) {
        const text = JSON.stringify(body);
        const headers = { "content-type": "application/json" };
        if (player) {
            headers.hash = createHash("sha256").update(settings.signingConstant + player.userId + text).digest("hex");
            headers.cookie = `__session=${player.token}`;
        }
        return (await fetch(this.url + path, { method: "POST", headers, body: text })).json();
    }

    /// A player who has played that many levels under that name.
    async signUp(name, levels = 20) {
        const account = await this.post("/auth/signUp", { email: `${name}@example.com`, password: "open sesame" });
        const { token } = await this.post("/auth/token", { session: account.session });
        const player = { userId: account.userId, session: account.session, token, name };
        await this.post("/appV2/updateUserData",
            { nickname: name, levelsDelta: Array.from({ length: levels }, (_, i) => i + 1) }, player);
        return player;
    }

    /// A team led by the first player, joined by the others.
    async team(name, leader, ...members) {
        const made = await this.post("/guild/createGuild", { guildName: name, guildDescription: "", countryCode: "us",
            minLevelRequirement: 0, badgeId: 2, status: 1 }, leader);
        if (made.serverReturnCode !== 0) throw new Error(`no team ${name}: ${JSON.stringify(made)}`);
        for (const member of members) {
            const joined = await this.post("/guild/joinGuild", { guildId: made.guildId }, member);
            if (joined.serverReturnCode !== 0) throw new Error(`${member.name} is not in ${name}: ${JSON.stringify(joined)}`);
        }
        return made.guildId;
    }

    /// The registry's socket client, as a game connects: the five enciphered values, and the player's session in
    /// the upgrade request (`cookie: null` sends none).
    connect(player, teamId, options = {}) {
        const values = { roomId: teamId, userId: player.userId, nickname: player.name, currentLevel: "20", highScore: "0",
            ...options.values };
        const query = {};
        for (const name of Object.keys(values)) query[name] = seal(key, iv, values[name]);
        const extraHeaders = options.cookie === null ? {} : { cookie: options.cookie ?? `__session=${player.token}` };
        return io(this.url + "/tandixchat", { transports: ["websocket"], query, extraHeaders,
            reconnection: options.reconnection ?? false, reconnectionDelay: 200, reconnectionDelayMax: 500,
            forceNew: true, localAddress: options.localAddress });
    }
}

/// The checks of a script over those services: the first that fails ends the script, and the services with it.
export function checks(services) {
    const fail = (what) => {
        console.log(`FAILED: ${what}`);
        services.remove();
        process.exit(1);
    };
    const check = (holds, what) => holds || fail(what);
    async function until(condition, what, ms = 15000) {
        for (const end = Date.now() + ms; !(await condition()); await sleep(20)) if (Date.now() > end) fail(`no ${what} within ${ms} ms`);
    }
    async function within(promise, ms, what) {
        let timer;
        const late = new Promise(() => (timer = setTimeout(() => fail(`no ${what} within ${ms} ms`), ms)));
        try {
            return await Promise.race([promise, late]);
        } finally {
            clearTimeout(timer);
        }
    }
    return { fail, check, until, within };
}

/// A type 4 of that player's, enciphered.
export const text = (player, message, extra = {}) =>
    seal(key, iv, wrap(4, { senderId: player.userId, senderName: "", sentTimestamp: 0, message, stickerId: "", ...extra }));
