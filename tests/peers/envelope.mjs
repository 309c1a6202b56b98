// The chat's envelope as an independent peer writes it: Triple DES in CBC mode, Base64, JSON inside JSON.
import crypto from "node:crypto";

export function seal(key, iv, text) {
    const cipher = crypto.createCipheriv("des-ede3-cbc", Buffer.from(key, "utf8"), Buffer.from(iv, "utf8"));
    return Buffer.concat([cipher.update(text, "utf8"), cipher.final()]).toString("base64");
}

export function unseal(key, iv, base64) {
    const decipher = crypto.createDecipheriv("des-ede3-cbc", Buffer.from(key, "utf8"), Buffer.from(iv, "utf8"));
    return Buffer.concat([decipher.update(Buffer.from(base64, "base64")), decipher.final()]).toString("utf8");
}

export function wrap(type, record) {
    return JSON.stringify({ messageType: type, messageData: JSON.stringify(record) });
}

export function open(key, iv, base64) {
    const envelope = JSON.parse(unseal(key, iv, base64));
    return { type: envelope.messageType, record: JSON.parse(envelope.messageData) };
}
