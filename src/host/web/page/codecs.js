import { cbc } from "@noble/ciphers/aes";
import { sha1 } from "@noble/hashes/legacy";

const orNull = (convert) => (...input) => {
  try {
    return convert(...input);
  } catch {
    return null;
  }
};

const aes = (key, iv) => cbc(key, iv, { disablePadding: true });

export const codecs = {
  encrypt: orNull((key, iv, plain) => aes(key, iv).encrypt(plain)),
  decrypt: orNull((key, iv, cipher) => aes(key, iv).decrypt(cipher)),
  sha1,
  toBase64: (data) => btoa(data.reduce((text, byte) => text + String.fromCharCode(byte), "")),
  fromBase64: orNull((text) => Uint8Array.from(atob(text), (letter) => letter.charCodeAt(0))),
};
