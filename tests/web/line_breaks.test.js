import assert from "node:assert/strict";
import { it } from "node:test";

import { breakLines } from "../../src/host/web/page/line_breaks.js";

it("lines break where the language allows", () => {
  const cases = {
    Wiederauferstehung: "Wiederauferstehung",
    "level-up by -5": "level-|up|by|-5",
    "25\u00a0% d'or": "25\u00a0%|d'or",
    "용병을 고용하세요": "용병을|고용하세요",
    "「勇者」よっ！100%ゴールド。": "「勇|者」|よっ！|100%|ゴー|ル|ド。",
    "สวัสดีครับ!": "สวัสดี|ครับ!",
  };
  for (const [text, lines] of Object.entries(cases)) assert.equal(breakLines(text, () => false).join("|"), lines);

  assert.deepEqual(breakLines("to be or not to be", (line) => line.length <= 8), ["to be or", "not to", "be"]);
});
