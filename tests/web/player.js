import assert from "node:assert/strict";
import { execSync, spawn } from "node:child_process";
import { once } from "node:events";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const BUILD = fileURLToPath(new URL("../../build/", import.meta.url));
const PATIENCE_MS = 90_000;

// In English whatever the machine's locale, which the browser would otherwise take for the player's.
export const DESKTOP = { viewport: { width: 960, height: 540 }, locale: "en-US" };
export const PHONE = {
  viewport: { width: 844, height: 390 },
  deviceScaleFactor: 2,
  hasTouch: true,
  isMobile: true,
  locale: "en-US",
};
/** The phone's page when it is held upright. */
export const UPRIGHT = { width: 390, height: 844 };

/** The site on a plain web server, and a browser to visit it with. */
export async function openSite() {
  const server = spawn("python3", ["-um", "http.server", "--bind", "127.0.0.1", "-d", `${BUILD}web/site`, "0"], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  const [greeting] = await once(server.stdout, "data");
  const url = `http://127.0.0.1:${/port (\d+)/.exec(greeting)[1]}/`;
  const browser = await chromium.launch({
    executablePath: execSync("command -v chromium", { encoding: "utf8" }).trim(),
    args: ["--enable-unsafe-swiftshader"],
  });

  return {
    /** A player with a browser profile of their own, which ends with the test. Any error in the console fails it. */
    async newPlayer(test, device = DESKTOP) {
      const context = await browser.newContext(device);
      context.setDefaultTimeout(PATIENCE_MS);
      const player = new Player(await context.newPage(), url, device);
      test.after(async () => {
        await context.close();
        assert.deepEqual(player.errors, []);
      });
      return player;
    },
    async close() {
      await browser.close();
      server.kill();
    },
  };
}

/** Plays with the mouse, or with a finger on a touch device. */
class Player {
  errors = [];
  #device;

  constructor(page, url, device) {
    this.page = page;
    this.url = url;
    this.#device = device;
    page.on("console", (message) => message.type() === "error" && this.errors.push(message.text()));
    page.on("pageerror", (error) => this.errors.push(error.stack));
  }

  /** The layout's size. These screens are at least as wide as 16:9, where it is 540 high. */
  get width() {
    return this.#device.viewport.width / this.#scale;
  }
  get #scale() {
    return this.#device.viewport.height / 540;
  }

  async visit(path = "") {
    await this.page.goto(this.url + path);
    await this.page.waitForFunction(() => window.game !== undefined);
  }

  /** Positions are in design units. */
  async texts() {
    const all = await this.page.evaluate(() => window.game.texts());
    return all.map(({ text, x, y }) => ({ text, x: x / this.#scale, y: y / this.#scale }));
  }

  /** The topmost text that is equal or matches. */
  async find(wanted) {
    return (await this.texts()).findLast(({ text }) => (wanted instanceof RegExp ? wanted.test(text) : text === wanted));
  }

  /** Tries `attempt` until it stops throwing. */
  async eventually(attempt) {
    for (const deadline = Date.now() + PATIENCE_MS; ; await this.wait(0.1)) {
      try {
        return await attempt();
      } catch (error) {
        if (Date.now() < deadline && this.errors.length === 0) continue;
        await this.screenshot("failure");
        const shown = (await this.texts()).map(({ text }) => text);
        throw new Error(`${error.message}\nThe screen reads ${JSON.stringify(shown)}\n${this.errors.join("\n")}`);
      }
    }
  }

  /** Does `meanwhile` again and again until the text shows. */
  until(wanted, meanwhile = () => {}) {
    return this.eventually(async () => {
      const found = await this.find(wanted);
      if (!found) await meanwhile();
      return found ?? assert.fail(`${wanted} never showed`);
    });
  }

  untilGone(text) {
    return this.eventually(async () => assert.ok(!(await this.find(text)), `${text} never went`));
  }

  async tap({ x, y }) {
    const at = [x * this.#scale, y * this.#scale];
    await (this.#device.hasTouch ? this.page.touchscreen.tap(...at) : this.page.mouse.click(...at));
  }

  /** Waits for the text to show and to come to rest. */
  async tapText(wanted, meanwhile) {
    let before;
    let now = await this.until(wanted, meanwhile);
    while (now.x !== before?.x || now.y !== before?.y) {
      await this.wait(0.3);
      [before, now] = [now, await this.until(wanted)];
    }
    await this.tap(now);
  }

  async drag(from, to) {
    await this.page.mouse.move(from.x * this.#scale, from.y * this.#scale);
    await this.page.mouse.down();
    await this.page.mouse.move(to.x * this.#scale, to.y * this.#scale, { steps: 5 });
    await this.page.mouse.up();
  }

  /** A headless browser never hides a tab, so the page is only told so, and that the seconds have passed. */
  hideTab(seconds) {
    return this.page.evaluate((ms) => {
      const setHidden = (value) => {
        Object.defineProperty(document, "hidden", { value, configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      };
      const realNow = Date.now;
      setHidden(true);
      Date.now = () => realNow() + ms;
      setHidden(false);
    }, seconds * 1000);
  }

  /** At least that long, and at least two frames however slow the machine. */
  wait(seconds) {
    return this.page.evaluate(async (ms) => {
      await new Promise((resolve) => setTimeout(resolve, ms));
      await new Promise(requestAnimationFrame);
      await new Promise(requestAnimationFrame);
    }, seconds * 1000);
  }

  screenshot(name) {
    return this.page.screenshot({ path: `${BUILD}web/screenshots/${name}.png` });
  }
}
