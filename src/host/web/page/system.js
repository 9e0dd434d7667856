/** The game is laid out for screens of these shapes; on any other it stands between bars. */
const MIN_ASPECT = 4 / 3;
const MAX_ASPECT = 2.4;
const MIN_SHORT_SIDE = 320;

/** The device's clocks, language and screen. The screen is the canvas as it is now, laid on its side. */
export function makeSystem(canvas) {
  const long = Math.max(canvas.width, canvas.height);
  const short = Math.max(Math.min(canvas.width, canvas.height), MIN_SHORT_SIDE);
  const aspect = Math.min(Math.max(long / short, MIN_ASPECT), MAX_ASPECT);
  let wakeLock;

  return {
    width: Math.round(short * aspect),
    height: short,
    locale: navigator.language,
    wallMs: () => Date.now(),
    utcOffsetMs: (wallMs) => -60_000 * new Date(wallMs).getTimezoneOffset(),
    log: (line) => console.log(line),
    openPage: (url) => void open(url, "_blank", "noopener"),
    keepAwake(wanted) {
      wakeLock?.then((lock) => lock?.release());
      // A browser is free to refuse.
      wakeLock = wanted ? navigator.wakeLock?.request("screen").catch(() => null) : null;
    },
  };
}

/** The functions of the portal behind the page. One that throws counts as missing, so that the game never waits for it. */
export const makeBridge = (portal, userId) => ({
  userId: String(userId),
  call(name, jsonArguments) {
    if (typeof portal[name] !== "function") return false;
    try {
      portal[name](...JSON.parse(jsonArguments));
      return true;
    } catch (error) {
      reportError(error);
      return false;
    }
  },
});
