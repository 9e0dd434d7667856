// The files, the network, the saves and the file dialogs.

export const PACKAGE = "package/";
export const EMBEDDED = `${PACKAGE}embedded/`;

const FETCH_ATTEMPTS = 3;
const RETRY_MS = 500;
const POST_TIMEOUT_MS = 30_000;
/** Far more than any file of ours; a film chosen by mistake is not read into memory. */
const MAX_OPENED_SIZE = 16 << 20;

const bytesOf = async (source) => new Uint8Array(await source.arrayBuffer());

function checked(response) {
  if (!response.ok) throw new Error(`${response.url} answered ${response.status}.`);
  return response;
}

/** A phone's connection comes and goes, so a request that gets no answer is tried again. */
export async function download(url, onBytes = () => {}) {
  for (let attempt = 1; ; ++attempt) {
    try {
      const pieces = [];
      const reader = checked(await fetch(url)).body.getReader();
      for (let piece; !(piece = await reader.read()).done; onBytes(piece.value.length)) pieces.push(piece.value);
      return await bytesOf(new Blob(pieces));
    } catch (error) {
      if (!(error instanceof TypeError) || attempt === FETCH_ATTEMPTS) throw error;
      await new Promise((resolve) => setTimeout(resolve, attempt * RETRY_MS));
    }
  }
}

/** What must be at hand before the game starts, by URL. */
export async function preload(onProgress) {
  const sizes = await checked(await fetch("preload.json")).json();
  const total = Object.values(sizes).reduce((sum, size) => sum + size);
  let loaded = 0;
  const count = (size) => onProgress((loaded += size) / total);
  return new Map(await Promise.all(Object.keys(sizes).map(async (url) => [url, await download(url, count)])));
}

export const makeFiles = (preloaded) => ({
  load: (url) => download(new URL(url, new URL(PACKAGE, document.baseURI))),
  embedded: (name) => preloaded.get(EMBEDDED + name),
});

export const network = {
  async post(url, form) {
    const headers = { "Content-Type": "application/x-www-form-urlencoded" };
    const signal = AbortSignal.timeout(POST_TIMEOUT_MS);
    return bytesOf(checked(await fetch(url, { method: "POST", headers, body: form, signal })));
  },
};

const storageKey = (store, key) => `questmarch/${encodeURIComponent(store)}/${key}`;

/** Storage that is full or blocked throws, in some browsers at the mere mention of it. */
export const storage = {
  read(store, key) {
    try {
      return localStorage.getItem(storageKey(store, key));
    } catch {
      return null;
    }
  },

  write(store, key, text) {
    try {
      localStorage.setItem(storageKey(store, key), text);
      return true;
    } catch {
      return false;
    }
  },
};

export const dialogs = {
  async save(name, content) {
    const href = URL.createObjectURL(new Blob([content], { type: "application/octet-stream" }));
    Object.assign(document.createElement("a"), { href, download: name }).click();
    // The browser reads the address some time after the click.
    setTimeout(() => URL.revokeObjectURL(href), 60_000);
    return {};
  },

  async open() {
    const chooser = Object.assign(document.createElement("input"), { type: "file" });
    await new Promise((resolve) => {
      chooser.onchange = chooser.oncancel = resolve;
      chooser.click();
    });
    const [file] = chooser.files;
    if (!file) return { cancelled: true };
    return file.size > MAX_OPENED_SIZE ? null : { content: await bytesOf(file) };
  },
};
