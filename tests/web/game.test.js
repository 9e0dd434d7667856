import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { after, before, describe, it } from "node:test";

import { BUILD, PHONE, UPRIGHT, openSite } from "./player.js";

const DRIVE = process.env.QM_DRIVE ?? `${BUILD}asan/bin/drive`;

// In design units.
const HERO_BUTTON = { x: 384, y: 128 };
const MERCENARY_BUTTON = { x: 384, y: 308 };
const HIDE_PANEL = { x: 482, y: 272 };
const SHOW_PANEL = { x: 20, y: 272 };
const CLOSE_PANEL = { x: 444, y: 38 };
const MENU_TAB = { x: 420, y: 35 };

const tapPlay = (player) => player.tap({ x: player.width / 2 + 20, y: 465 });

async function startNewGame(player, path) {
  await player.visit(path);
  await player.tapText("I got it", () => tapPlay(player));
}

/** The back key ends the tutorial, and asks whether to quit. */
async function skipTutorial(player) {
  await player.until("CLICK DMG");
  await player.wait(1.5);
  await player.page.keyboard.press("Escape");
  await player.tapText("No");
  await player.untilGone("No");
}

/** The tutorial's mask lets a touch through only where the guide points, so every place is offered in turn. */
function followTutorial(player) {
  const monster = { x: player.width - 250, y: 250 };
  const places = [HERO_BUTTON, HIDE_PANEL, SHOW_PANEL, MERCENARY_BUTTON, MENU_TAB];
  return player.until("FREE GOLD I", async () => {
    for (const place of [monster, monster, monster, places[0]]) await player.tap(place);
    places.push(places.shift());
  });
}

async function resume(player, path) {
  await player.visit(path);
  await player.until("CLICK DMG", () => tapPlay(player));
}

/** What the two boxes under the monster say. */
async function damage(player) {
  const texts = (await player.texts()).map(({ text }) => text);
  return { tap: Number(texts[texts.indexOf("CLICK DMG") - 1]), dps: Number(texts[texts.indexOf("DPS") - 1]) };
}

/** The middle one of the three counters along the top. */
async function gemsOf(player) {
  const counters = (await player.texts()).filter(({ x, y }) => x > 500 && y < 40 && y > 20);
  return counters.sort((left, right) => left.x - right.x)[1].text;
}

/** The number on the monster's HP bar, the nearest text under its name. */
async function monsterHp(player) {
  const texts = await player.texts();
  const name = texts.find(({ text }) => / Lv\.\d+$/.test(text));
  const under = texts.filter(({ x, y }) => y > name.y && Math.abs(x - name.x) < 50);
  return Number(under.sort((upper, lower) => upper.y - lower.y)[0].text);
}

/** Until the page asks for the phone to be turned, in place of the game in its middle; or until the game is back. */
function untilAsked(player, request, isAsked = true) {
  return player.eventually(async () => {
    assert.equal(await player.page.getByText(request).isVisible(), isAsked);
    const middle = await player.page.evaluate(() => document.elementFromPoint(innerWidth / 2, innerHeight / 2).tagName);
    assert.equal(middle === "CANVAS", !isAsked, `the middle of the page shows a ${middle}`);
  });
}

async function scrollMenuTo(player, text) {
  // A notice of gold earned while away may stand in front.
  await player.until(/^(BGM|MORE GAMES)$/, async () => player.tap((await player.find("Confirm")) ?? MENU_TAB));
  await player.until("MORE GAMES", () => player.drag({ x: 200, y: 500 }, { x: 200, y: 100 }));
  await player.until(text);
}

/** Imports one file into a new game on the desktop, and exports that game again. */
function passThroughDesktop(imported, exported) {
  const openMenuEnd = `tap ${MENU_TAB.x} ${MENU_TAB.y}\ndrag 200 500 200 80 0.3\nwait 3`;
  const script = `until screen 5\nwait 1\ntap 400 300\nuntil popup 7\nwait 1\ntap-text I got it\nwait 2
    back\nwait 1\ntap-text No\nwait 1\n${openMenuEnd}\nfile ${imported}\ntap-text LOAD\nwait 3
    restart\nuntil screen 1\nwait 2\nstate\n${openMenuEnd}\nfile ${exported}\ntap-text SAVE\nwait 1`;
  const options = ["--no-render", "--lang", "en", "--mode", "release", "-"];
  return JSON.parse(execFileSync(DRIVE, options, { input: script }));
}

describe("in the browser", { concurrency: 2 }, () => {
  let site;
  const folder = mkdtempSync(`${tmpdir()}/questmarch-`);
  before(async () => (site = await openSite()));
  after(async () => {
    await site.close();
    rmSync(folder, { recursive: true });
  });

  it("a game played by mouse earns gold in a hidden tab, outlasts a reload and travels to the desktop and back", async (test) => {
    const player = await site.newPlayer(test);
    await startNewGame(player);
    await followTutorial(player);
    await player.wait(3);
    const played = await damage(player);
    assert.ok(played.tap > 1 && played.dps > 0, JSON.stringify(played));

    await player.hideTab(3600);
    await player.until("Earn gold");

    await resume(player);
    await player.wait(1.5);
    assert.deepEqual(await damage(player), played);

    await scrollMenuTo(player, "SAVE");
    const [download] = await Promise.all([player.page.waitForEvent("download"), player.tapText("SAVE")]);
    assert.equal(download.suggestedFilename(), "qm_save.dat");
    await download.saveAs(`${folder}/from_browser.dat`);
    await player.page.close();

    const onDesktop = passThroughDesktop(`${folder}/from_browser.dat`, `${folder}/from_desktop.dat`);
    assert.deepEqual({ tap: onDesktop.touch_damage, dps: onDesktop.dps }, played);

    const other = await site.newPlayer(test);
    await startNewGame(other);
    await skipTutorial(other);
    const load = async (file) => {
      await scrollMenuTo(other, "LOAD");
      const [chooser] = await Promise.all([other.page.waitForEvent("filechooser"), other.tapText("LOAD")]);
      await chooser.setFiles(file);
    };
    writeFileSync(`${folder}/junk.dat`, "not a saved game");
    await load(`${folder}/junk.dat`);
    await other.until("Data Error");
    await other.tapText("Confirm");
    await other.untilGone("Data Error");
    await load(`${folder}/from_desktop.dat`);
    await other.eventually(async () => assert.deepEqual(await damage(other), played));
  });

  it("a phone plays through the tutorial by touch and changes its language", async (test) => {
    const player = await site.newPlayer(test, PHONE);
    await startNewGame(player);
    await followTutorial(player);
    await player.wait(3);
    const played = await damage(player);
    assert.ok(played.dps > 0);
    assert.deepEqual(await player.page.$eval("canvas", ({ width, height }) => [width, height]), [1688, 780]);
    await player.screenshot("english");

    // Held upright, the page asks to be turned in place of a thin band of game, and the game waits.
    const request = "Turn your device sideways to play";
    await player.page.setViewportSize(UPRIGHT);
    await untilAsked(player, request);
    await player.screenshot("upright");
    // A blow already on its way still lands.
    await player.wait(1);
    const waiting = await player.texts();
    const hp = await monsterHp(player);
    await player.wait(2);
    assert.deepEqual(await player.texts(), waiting);

    // Turned, it goes on where it was, and pays the time upright as time away.
    await player.page.setViewportSize(PHONE.viewport);
    await untilAsked(player, request, false);
    assert.deepEqual(await damage(player), played);
    await player.eventually(async () => assert.ok((await monsterHp(player)) < hp));
    await player.screenshot("turned");
    await player.tapText("Confirm");
    await player.untilGone("Earn gold");

    const languageButton = await player.until("CHANGE");
    for (const [name, ownName] of Object.entries({ arabic: "العربية", japanese: "日本語" })) {
      await player.until("Deutsch", () => player.tap(languageButton));
      await player.tapText(ownName);
      await player.until(new RegExp(`.${ownName}`));
      await player.tap(CLOSE_PANEL);
      await player.untilGone("Deutsch");
      await player.screenshot(name);
    }
  });

  it("a phone started upright asks in its own language to be turned, and then plays on the whole screen", async (test) => {
    const player = await site.newPlayer(test, { ...PHONE, locale: "de-AT" });
    await player.page.setViewportSize(UPRIGHT);
    await player.visit();
    const request = "Dreh dein Gerät quer, um zu spielen";
    await untilAsked(player, request);
    await player.screenshot("upright_german");

    await player.page.setViewportSize(PHONE.viewport);
    await player.tapText("Verstanden", () => tapPlay(player));
    await player.until("TIPPSCHADEN");
    assert.deepEqual(await player.page.$eval("canvas", ({ width, height }) => [width, height]), [1688, 780]);
    await player.screenshot("turned_german");
  });

  it("a purchase is credited, and a portal serves that game to a signed-in player on another device", async (test) => {
    let cloud = {};
    const signIn = async () => {
      const player = await site.newPlayer(test);
      await player.page.exposeFunction("retrieve", (slot) => cloud[`questmarch/${slot}4711/e`] ?? "");
      await player.page.route("**/portal.html", (route) =>
        route.fulfill({ path: new URL("portal.html", import.meta.url).pathname }),
      );
      return player;
    };

    const first = await signIn();
    await startNewGame(first, "portal.html");
    await skipTutorial(first);
    await first.tapText("SHOP");
    await first.tapText("$9.99");
    await first.tapText("Buy");
    await first.until("Purchase Complete");
    const gems = await first.eventually(async () => {
      const counted = await gemsOf(first);
      assert.notEqual(counted, "0");
      await first.wait(1);
      assert.equal(await gemsOf(first), counted);
      return counted;
    });
    cloud = await first.page.evaluate(() => ({ ...localStorage }));
    await first.page.close();

    const second = await signIn();
    await resume(second, "portal.html");
    await second.eventually(async () => assert.equal(await gemsOf(second), gems));
  });

  for (const [trouble, error, refused] of [
    ["blocked", "SecurityError", ["getItem", "setItem"]],
    ["full", "QuotaExceededError", ["setItem"]],
  ]) {
    it(`the player hears of storage that is ${trouble}`, async (test) => {
      const player = await site.newPlayer(test);
      await player.page.addInitScript(
        ([name, methods]) => {
          for (const method of methods) {
            Storage.prototype[method] = () => {
              throw new DOMException("refused", name);
            };
          }
        },
        [error, refused],
      );
      await player.visit();
      await player.until(/cannot be saved/, () => tapPlay(player));
    });
  }

  it("the page says why the game cannot start", async (test) => {
    const player = await site.newPlayer(test);
    const complaint = async (page, path = "") => {
      await page.goto(player.url + path);
      return page.getByRole("alert").textContent();
    };
    assert.match(await complaint(player.page, "?mode=local"), /no mode "local"/);

    await player.visit();
    const secondTab = await player.page.context().newPage();
    assert.match(await complaint(secondTab), /another tab/);

    await player.page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
    assert.match(await complaint(player.page), /needs WebGL/);
  });
});
