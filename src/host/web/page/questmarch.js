import createProgram from "program";

import { makeAudio } from "./audio.js";
import { codecs } from "./codecs.js";
import { Curtain } from "./curtain.js";
import { dialogs, makeFiles, network, preload, storage } from "./files.js";
import { makeBridge, makeSystem } from "./system.js";
import { Typesetter } from "./text.js";
import { TurnRequest } from "./upright.js";

const MODES = ["release_web_fb", "release_web_kg", "release_web_ng"];
/** A hidden tab gets no animation frames, yet its music has to fade out. */
const BACKGROUND_TICK_MS = 100;
/** After a reload, the page that went may hold the saves a moment longer. */
const CLAIM_TIMEOUT_MS = 3000;

/**
 * Loads the game and runs it on the whole window.
 *
 * `portal` holds the functions that the game calls ("parse_save", "parse_load" and the social platform's), and
 * `userId` is whoever is signed in there. Answers with null when the game cannot run; the player has then been told.
 */
export async function start({ mode = MODES[0], portal = {}, userId = "" } = {}) {
  const canvas = Object.assign(document.createElement("canvas"), { id: "questmarch" });
  document.body.append(canvas);
  const curtain = new Curtain();

  try {
    if (!MODES.includes(mode)) throw new Error(`There is no mode "${mode}": try ${MODES.join(", ")}.`);
    const [preloaded] = await Promise.all([preload((share) => curtain.showProgress(share)), claimSaves()]);
    const program = await createProgram({ wasmBinary: preloaded.get("questmarch.wasm"), settle });
    preloaded.delete("questmarch.wasm");
    if (!program.openContext(`#${canvas.id}`)) throw new Error("It needs WebGL, which this browser lacks or has off.");

    const text = await Typesetter.open(preloaded);
    const files = makeFiles(preloaded);
    fit(canvas);
    const ports = { files, dialogs, storage, codecs, network, text, audio: makeAudio(files) };
    const page = { ...ports, canvas, system: makeSystem(canvas), bridge: makeBridge(portal, userId) };
    return new Game(new program.Host(page, mode), program.Phase, page, curtain);
  } catch (error) {
    curtain.say(`Questmarch cannot start. ${error.message ?? ""}`);
    return null;
  }
}

/** Hands the program the value of a promise, or null when that fails. */
async function settle(promise, reply) {
  const value = await promise.catch(() => null);
  reply.give(value);
  reply.delete();
}

/** Two tabs would each overwrite the other's progress. */
function claimSaves() {
  if (!navigator.locks) return;
  return new Promise((resolve, reject) => {
    const holdForGood = () => new Promise(() => resolve());
    navigator.locks
      .request("questmarch", { signal: AbortSignal.timeout(CLAIM_TIMEOUT_MS) }, holdForGood)
      // Where storage is blocked, so are locks, and there is then nothing to overwrite.
      .catch(({ name }) => (name === "SecurityError" ? resolve() : reject(new Error("It is open in another tab."))));
  });
}

function fit(canvas) {
  canvas.width = Math.max(1, Math.round(canvas.clientWidth * devicePixelRatio));
  canvas.height = Math.max(1, Math.round(canvas.clientHeight * devicePixelRatio));
}

/** The running game: its loop, its input and its life in the tab. */
class Game {
  #host;
  #page;
  #curtain;
  #turnRequest;
  #hasStopped = false;

  constructor(host, Phase, page, curtain) {
    this.#host = host;
    this.#page = page;
    this.#curtain = curtain;
    this.#followInput(Phase);
    this.#followTab();
    this.#loop();
    curtain.lift();
  }

  /** Calls one of the game's callbacks, such as "parse_loaded". It arrives in a later turn. */
  call(callback, ...values) {
    setTimeout(() => this.#guarded(() => this.#host.call(callback, JSON.stringify(values))));
  }

  /** The texts on the screen, bottom first, each with the x and y of its middle in the window. */
  texts() {
    return this.#host.texts().map(({ text, x, y }) => ({ text, x: x / devicePixelRatio, y: y / devicePixelRatio }));
  }

  #followInput(Phase) {
    const { canvas } = this.#page;
    const send = (event, phase, cancelled = false) =>
      this.#host.touch(event.pointerId, phase, event.offsetX * devicePixelRatio, event.offsetY * devicePixelRatio, cancelled);

    this.#on(canvas, "pointerdown", (event) => {
      if (event.button !== 0) return;
      canvas.setPointerCapture(event.pointerId);
      send(event, Phase.began);
    });
    this.#on(canvas, "pointermove", (event) => canvas.hasPointerCapture(event.pointerId) && send(event, Phase.moved));
    this.#on(canvas, "pointerup", (event) => send(event, Phase.ended));
    this.#on(canvas, "pointercancel", (event) => send(event, Phase.ended, true));
    this.#on(window, "keydown", (event) => event.key === "Escape" && !event.repeat && this.#host.back());
    for (const unwanted of ["contextmenu", "wheel", "gesturestart"]) {
      this.#on(canvas, unwanted, (event) => event.preventDefault());
    }
  }

  /** Held upright, the game pauses as in a hidden tab, and goes on where it was once the phone is turned. */
  #followTab() {
    const { canvas } = this.#page;
    const setAway = () => this.#host.setHidden(this.#isAway());
    this.#turnRequest = new TurnRequest(() => this.#guarded(setAway));
    this.#on(window, "resize", () => {
      fit(canvas);
      this.#host.draw();
    });
    this.#on(document, "visibilitychange", setAway);
    this.#on(window, "pagehide", () => this.#exit("The game was left."));
    this.#on(canvas, "webglcontextlost", () => this.#exit("The browser took the graphics away from the game."));
    setAway();
  }

  #isAway() {
    return document.hidden || this.#turnRequest.isShown;
  }

  #loop() {
    const advance = () => this.#host.advance(!this.#isAway()) || this.#exit("Farewell, hero!");
    const frame = () =>
      this.#guarded(() => {
        advance();
        requestAnimationFrame(frame);
      });
    requestAnimationFrame(frame);
    setInterval(() => document.hidden && this.#guarded(advance), BACKGROUND_TICK_MS);
  }

  #on(target, type, listener) {
    target.addEventListener(type, (event) => this.#guarded(() => listener(event)), { passive: false });
  }

  /** After a fault the game's state cannot be trusted, so it stops without saving. */
  #guarded(action) {
    if (this.#hasStopped) return;
    try {
      action();
    } catch (error) {
      this.#stop("Something went wrong, and the game had to stop.");
      throw error;
    }
  }

  #exit(message) {
    this.#host.exit();
    this.#stop(message);
  }

  #stop(message) {
    this.#hasStopped = true;
    this.#page.audio.close();
    this.#page.system.keepAwake(false);
    this.#curtain.say(message);
  }
}
