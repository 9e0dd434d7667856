/** A screen taller than wide where the pointer is a finger: a phone or tablet held upright. */
const UPRIGHT = "(orientation: portrait) and (pointer: coarse)";

/** In the languages of the game. */
const REQUESTS = {
  en: "Turn your device sideways to play",
  ar: "أدِر جهازك أفقيًا لتلعب",
  de: "Dreh dein Gerät quer, um zu spielen",
  es: "Gira tu dispositivo en horizontal para jugar",
  fr: "Tourne ton appareil à l'horizontale pour jouer",
  id: "Putar perangkatmu ke posisi mendatar untuk bermain",
  it: "Ruota il dispositivo in orizzontale per giocare",
  ja: "端末を横向きにしてプレイしてください",
  ko: "기기를 가로로 돌려서 플레이하세요",
  pl: "Obróć urządzenie poziomo, aby grać",
  ru: "Поверните устройство горизонтально, чтобы играть",
  th: "หมุนอุปกรณ์เป็นแนวนอนเพื่อเล่น",
  tr: "Oynamak için cihazını yan çevir",
  vi: "Hãy xoay ngang thiết bị để chơi",
  "zh-CN": "请将设备横过来进行游戏",
  "zh-TW": "請將裝置橫過來進行遊戲",
};

/** The first of the browser's languages that the request is written in, or English. */
export function requestLanguage(locales) {
  for (const locale of locales) {
    const [language, ...rest] = locale.toLowerCase().split(/[-_]/);
    const key = language === "zh" ? (rest.some((part) => /^(tw|hk|mo|hant)$/.test(part)) ? "zh-TW" : "zh-CN") : language;
    if (key in REQUESTS) return key;
  }
  return "en";
}

const PHONE_TURNING = `<svg viewBox="-10 -10 140 140" aria-hidden="true">
  <path class="arrow" d="M 15.8 29 A 54 54 0 0 1 78.5 9.3 M 72.4 -0.4 L 78.5 9.3 L 67.6 12.8" />
  <g class="phone">
    <rect x="38" y="22" width="44" height="76" rx="9" />
    <rect class="screen" x="44" y="31" width="32" height="54" rx="3" />
    <circle cx="60" cy="91" r="2.5" />
  </g>
</svg>`;

/**
 * The game is laid out on its side, and upright it would be a thin band. So a phone held upright is asked to be turned,
 * and `onChange` hears when it is or stops being.
 */
export class TurnRequest {
  #upright = matchMedia(UPRIGHT);
  #cover = document.createElement("div");

  constructor(onChange) {
    const language = requestLanguage([...(navigator.languages ?? []), navigator.language]);
    const words = Object.assign(document.createElement("p"), { lang: language, dir: "auto" });
    words.textContent = REQUESTS[language];
    this.#cover.className = "turn";
    this.#cover.innerHTML = PHONE_TURNING;
    this.#cover.append(words);
    document.body.append(this.#cover);
    this.#follow();
    this.#upright.addEventListener("change", () => {
      this.#follow();
      onChange();
    });
  }

  get isShown() {
    return this.#upright.matches;
  }

  #follow() {
    this.#cover.hidden = !this.#upright.matches;
  }
}
