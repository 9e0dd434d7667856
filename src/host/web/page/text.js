import { EMBEDDED } from "./files.js";
import { breakLines } from "./line_breaks.js";

const FONTS = `${EMBEDDED}fonts/`;
/** All text is set at this one size and scaled, so that lines break alike at every scale. */
const EM = 64;
const BEGINS_RIGHT_TO_LEFT = /^\P{L}*[\p{sc=Arabic}\p{sc=Hebrew}]/u;

const familyOf = (file) => `questmarch_${file.split(".")[0]}`;
const cssColor = (color) => `#${color.toString(16).padStart(6, "0").slice(-6)}`;

/** Sets text on a canvas of its own, in the package's fonts. */
export class Typesetter {
  #context = document.createElement("canvas").getContext("2d", { willReadFrequently: true });
  #stacks = [];
  #baseline;
  #linePitch;

  static async open(preloaded) {
    const faces = [...preloaded]
      .filter(([url]) => url.startsWith(FONTS))
      .map(([url, file]) => new FontFace(familyOf(url.slice(FONTS.length)), file).load());
    for (const face of await Promise.all(faces)) document.fonts.add(face);
    return new Typesetter();
  }

  setGrid(baseline, linePitch) {
    this.#baseline = baseline * EM;
    this.#linePitch = linePitch * EM;
  }

  addStack(files) {
    this.#stacks.push(`${EM}px ${files.map(familyOf).join()}, sans-serif`);
  }

  measure(block) {
    const lines = this.#layOut(block);
    return { width: (Math.max(0, ...lines.map((line) => line.metrics.width)) * block.size) / EM, lines: lines.length };
  }

  /** Null when nothing is inked. */
  rasterize(block, pixelsPerUnit) {
    const lines = this.#layOut(block).filter((line) => line.text.trim());
    if (lines.length === 0) return null;

    const scale = (pixelsPerUnit * block.size) / EM;
    const outline = block.outline * pixelsPerUnit;
    const drop = Math.round(block.drop * pixelsPerUnit);
    // How far the ink reaches in one direction; browsers round what they measure, hence the spare pixel.
    const reach = (ofLine) => Math.ceil(Math.max(...lines.map(ofLine)) * scale + outline) + 1;
    const left = -reach(({ x, metrics }) => metrics.actualBoundingBoxLeft - x);
    const top = -reach(({ y, metrics }) => metrics.actualBoundingBoxAscent - y) + Math.min(drop, 0);
    const width = reach(({ x, metrics }) => metrics.actualBoundingBoxRight + x) - left;
    const height = reach(({ y, metrics }) => metrics.actualBoundingBoxDescent + y) + Math.max(drop, 0) - top;

    const context = this.#clearedContext(width, height, block);
    const paint = (color, down, grow) => {
      context.setTransform(scale, 0, 0, scale, -left, down - top);
      Object.assign(context, { fillStyle: color, strokeStyle: color, lineJoin: "round", lineWidth: (2 * grow) / scale });
      for (const { text, direction, x, y } of lines) {
        context.direction = direction;
        if (grow > 0) context.strokeText(text, x, y);
        context.fillText(text, x, y);
      }
    };
    if (drop !== 0) paint(cssColor(block.shadowColor), drop, outline);
    if (outline > 0) paint(cssColor(block.shadowColor), 0, outline);
    paint(cssColor(block.color), 0, 0);
    return { image: context.getImageData(0, 0, width, height), left, top };
  }

  #layOut(block) {
    if (!block.text || !(block.size > 0)) return [];
    const context = this.#withFontOf(block);
    const width = (block.width * EM) / block.size;
    const fits = (text) => width <= 0 || context.measureText(text).width <= width;

    const lines = [];
    for (const paragraph of block.text.split(/\r\n?|\n/)) {
      const direction = (context.direction = BEGINS_RIGHT_TO_LEFT.test(paragraph) ? "rtl" : "ltr");
      for (const text of breakLines(paragraph, fits)) {
        const metrics = context.measureText(text);
        const y = this.#baseline + lines.length * this.#linePitch;
        lines.push({ text, direction, metrics, x: (width - metrics.width) * block.align, y });
      }
    }
    return lines;
  }

  #withFontOf(block) {
    const font = this.#stacks[block.stack];
    return Object.assign(this.#context, { font, textAlign: "left", textRendering: "geometricPrecision" });
  }

  /** Resizing a canvas clears it, and its font with it. */
  #clearedContext(width, height, block) {
    Object.assign(this.#context.canvas, { width, height });
    return this.#withFontOf(block);
  }
}
