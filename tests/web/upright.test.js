import assert from "node:assert/strict";
import { it } from "node:test";

import { requestLanguage } from "../../src/host/web/page/upright.js";

it("a phone is asked to be turned in the first of its languages that the page speaks", () => {
  const cases = [
    [["de-AT", "en"], "de"],
    [["pt-BR", "fr_CA"], "fr"],
    [["zh-Hant-HK"], "zh-TW"],
    [["zh-TW"], "zh-TW"],
    [["zh"], "zh-CN"],
    [["zh-Hans-CN"], "zh-CN"],
    [["ar-EG"], "ar"],
    [["nl", "sv"], "en"],
    [[], "en"],
  ];
  for (const [locales, language] of cases) assert.equal(requestLanguage(locales), language, locales.join());
});
