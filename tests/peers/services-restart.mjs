// Two players of one team talk through a running tandix-services, which is killed and started again between two
// of their messages: node tests/peers/services-restart.mjs BUILD_FOLDER
// Both clients must come back by themselves, with the history whole, nothing lost and nothing shown twice.
import { open, seal, wrap } from "./envelope.mjs";
import { Services, checks, key, iv, sleep } from "./services.mjs";

const services = new Services(process.argv[2] ?? "build/release");

const { check, until } = checks(services);

await services.start(0);
const port = services.port();
const ann = await services.signUp("Ann"), bob = await services.signUp("Bob");
const teamId = await services.team("Restart Club", ann, bob);

function connect(player) {
    const socket = services.connect(player, teamId, { reconnection: true });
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
await services.start(port);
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
services.remove();
console.log("all passed");
process.exit(0);
