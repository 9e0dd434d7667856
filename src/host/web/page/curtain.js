import { PACKAGE } from "./files.js";

const element = (tag, properties) => Object.assign(document.createElement(tag), properties);

/** What covers the canvas while the game loads, and once it has ended or cannot run. */
export class Curtain {
  #icon = element("img", { src: `${PACKAGE}embedded/icon.png`, alt: "Questmarch" });
  #progress = element("progress", { value: 0, ariaLabel: "Loading" });
  #cover = element("div", { className: "curtain" });

  constructor() {
    this.#cover.append(this.#icon, this.#progress);
    document.body.append(this.#cover);
  }

  showProgress(share) {
    this.#progress.value = share;
  }

  lift() {
    this.#cover.hidden = true;
  }

  say(message) {
    const reload = element("button", { textContent: "Start again", onclick: () => location.reload() });
    this.#cover.replaceChildren(this.#icon, element("p", { textContent: message, role: "alert" }), reload);
    this.#cover.hidden = false;
  }
}
