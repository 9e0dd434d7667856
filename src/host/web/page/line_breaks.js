// A canvas draws single lines only, so paragraphs are broken here.

const IDEOGRAPH = String.raw`[\p{sc=Han}\p{sc=Hiragana}\p{sc=Katakana}\u3000-\u303f\u30fc\uff01-\uff60]`;
const NEVER_FIRST = String.raw`[\p{Pe}\p{Pf}\s、。，．・：；！？％ー々〜…,.:;!?%ぁぃぅぇぉっゃゅょァィゥェォッャュョ]`;
const NEVER_LAST = String.raw`[\p{Ps}\p{Pi}\u00a0+]`;

/** After spaces, after a hyphen inside a word, and on either side of an ideograph. Korean breaks at spaces only. */
const OPPORTUNITY = new RegExp(
  [
    String.raw`(?<=[ \u200b])(?! )`,
    String.raw`(?<=\p{L}-)(?=\p{L})`,
    `(?<!${NEVER_LAST})(?:(?<=${IDEOGRAPH})|(?=${IDEOGRAPH}))(?!${NEVER_FIRST})`,
  ].join("|"),
  "u",
);
const THAI = /\p{sc=Thai}/u;
const thaiWords = Intl.Segmenter && new Intl.Segmenter("th", { granularity: "word" });

/** Thai has no spaces between its words; the browser's dictionary finds them. */
function splitThai(run) {
  if (!thaiWords || !THAI.test(run)) return [run];
  const words = [];
  for (const { segment, index } of thaiWords.segment(run)) {
    if (index === 0 || (THAI.test(segment[0]) && THAI.test(run[index - 1]))) words.push("");
    words[words.length - 1] += segment;
  }
  return words;
}

/** The lines of one paragraph. A word that does not fit even alone gets a line all the same. */
export function breakLines(paragraph, fits) {
  if (fits(paragraph)) return [paragraph];
  const lines = [""];
  for (const word of paragraph.split(OPPORTUNITY).flatMap(splitThai)) {
    if (lines.at(-1) && !fits((lines.at(-1) + word).trimEnd())) lines.push("");
    lines[lines.length - 1] += word;
  }
  return lines.map((line) => line.trimEnd());
}
