/*
 * Reworks a font's zero, and on request the letters after its digits, by running a Python script
 * that uses fontTools. with_number_forms asks the cache under a key made of the script, the tools'
 * version and the fonts, and the work behind that key passes the font to the script and back
 * through files in a temporary folder. New shapes are drawn into the CFF table, so a font that
 * needs them must have CFF outlines, whereas a slashed zero of the font's own takes just a change
 * in the character maps.
 */
#include "pack/fonts/number_forms.hpp"

#include "host/posix/temp_folder.hpp"
#include "pack/support/process.hpp"

namespace qm::pack {
namespace {

/// Debian's, which has the font tools, whatever else is first on the path.
constexpr const char* PYTHON = "/usr/bin/python3";

/// Arguments: the font file, the file to write and, if any, the face for the letters after digits.
constexpr const char* SCRIPT = R"(
import math
import sys
from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

def signed_area(points):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2

def slashed_form(font, zero):
    if 'GSUB' not in font:
        return None
    table = font['GSUB'].table
    for record in table.FeatureList.FeatureRecord:
        if record.FeatureTag == 'zero':
            for index in record.Feature.LookupListIndex:
                for part in table.LookupList.Lookup[index].SubTable:
                    if zero in getattr(part, 'mapping', {}):
                        return part.mapping[zero]
    return None

def contours_of(glyphs, name):
    recorded = RecordingPen()
    glyphs[name].draw(recorded)
    contours, points = [], []
    for operation, arguments in recorded.value:
        if operation == 'closePath':
            contours.append(points)
            points = []
        else:
            points.extend(arguments)
    return sorted(contours, key=lambda points: -abs(signed_area(points)))

def draw_bar(pen, start, end, radius, turning):
    # Round at both ends: each a half circle of two quarters.
    (x0, y0), (x1, y1) = start, end
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    along_x, along_y = (x1 - x0) / length * radius, (y1 - y0) / length * radius
    side_x, side_y = -along_y * turning, along_x * turning
    def quarter(x, y, from_x, from_y, to_x, to_y):
        k = 0.5523
        pen.curveTo((x + from_x + k * to_x, y + from_y + k * to_y), (x + to_x + k * from_x, y + to_y + k * from_y),
                    (x + to_x, y + to_y))
    pen.moveTo((x0 - side_x, y0 - side_y))
    pen.lineTo((x1 - side_x, y1 - side_y))
    quarter(x1, y1, -side_x, -side_y, along_x, along_y)
    quarter(x1, y1, along_x, along_y, side_x, side_y)
    pen.lineTo((x0 + side_x, y0 + side_y))
    quarter(x0, y0, side_x, side_y, -along_x, -along_y)
    quarter(x0, y0, -along_x, -along_y, -side_x, -side_y)
    pen.closePath()

def draw_slash(font, zero):
    glyphs = font.getGlyphSet()
    outer, counter = contours_of(glyphs, zero)[:2]
    xs, ys = [x for x, _ in counter], [y for _, y in counter]
    middle_x, middle_y = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    width, height = max(xs) - min(xs), max(ys) - min(ys)
    # Its ends stand just out of the ring, so that the mark shows even where the counter is too small to.
    reach_x, reach_y = 1.1 * width, 0.88 * height
    cff = font['CFF '].cff
    top = cff.topDictIndex[0]
    pen = T2CharStringPen(glyphs[zero].width, glyphs)
    glyphs[zero].draw(pen)
    # Turning as the outer edge does, so that it is filled.
    draw_bar(pen, (middle_x - reach_x, middle_y - reach_y), (middle_x + reach_x, middle_y + reach_y), 0.2 * width,
             1 if signed_area(outer) > 0 else -1)
    top.CharStrings[zero] = pen.getCharString(private=top.Private, globalSubrs=cff.GlobalSubrs)

def top_of(glyphs, cmap, character):
    pen = BoundsPen(glyphs)
    glyphs[cmap[ord(character)]].draw(pen)
    return pen.bounds[3]

def add_suffix_letters(font, donor):
    glyphs, given = font.getGlyphSet(), donor.getGlyphSet()
    cmap, given_cmap = font.getBestCmap(), donor.getBestCmap()
    cff = font['CFF '].cff
    top = cff.topDictIndex[0]
    order = font.getGlyphOrder()
    # The donor's strokes are thinner: each letter is drawn eight times around a small circle, which fills as one.
    grow = 35
    plain, suffixed = [], []
    # The face's own I keeps the serifs that tell it from l and from 1.
    for letter in 'ABCDEFGHJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz':
        source, name = given_cmap[ord(letter)], cmap[ord(letter)] + '.suffix'
        reference = 'H' if letter.isupper() else 'x'
        scale = (top_of(glyphs, cmap, reference) - 2 * grow) / top_of(given, given_cmap, reference)
        width = given[source].width * scale + 2 * grow
        pen = T2CharStringPen(width, glyphs)
        for step in range(8):
            angle = step * math.pi / 4
            given[source].draw(TransformPen(pen, (scale, 0, 0, scale, grow * (1 + math.cos(angle)),
                                                  grow * (1 + math.sin(angle)))))
        top.CharStrings.charStringsIndex.append(pen.getCharString(private=top.Private, globalSubrs=cff.GlobalSubrs))
        top.CharStrings.charStrings[name] = len(top.CharStrings.charStringsIndex) - 1
        order.append(name)
        box = BoundsPen(given)
        given[source].draw(box)
        font['hmtx'][name] = (round(width), round(box.bounds[0] * scale))
        plain.append(cmap[ord(letter)])
        suffixed.append(name)
    font.setGlyphOrder(order)
    top.charset = order
    digits = ' '.join(cmap[ord(digit)] for digit in '0123456789')
    addOpenTypeFeaturesFromString(font, f"""
languagesystem DFLT dflt;
languagesystem latn dflt;
@digit = [{digits}];
@letter = [{' '.join(plain)}];
@suffix = [{' '.join(suffixed)}];
feature calt {{
  sub [@digit @suffix] @letter' by @suffix;
}} calt;
""")
    for record in font['name'].names:
        if record.nameID == 0:
            record.string = record.toUnicode() + ' Letters after digits: ' + donor['name'].getDebugName(0)

font = TTFont(sys.argv[1], recalcTimestamp=False)
zero = font.getBestCmap()[0x30]
slashed = slashed_form(font, zero)
if slashed:
    for table in font['cmap'].tables:
        if table.isUnicode() and 0x30 in table.cmap:
            table.cmap[0x30] = slashed
else:
    draw_slash(font, zero)
if len(sys.argv) > 3:
    add_suffix_letters(font, TTFont(sys.argv[3]))
font.save(sys.argv[2])
)";

// Asks the same interpreter that runs the script, so that the key names the fontTools that does
// the work. The program runs once per process: the static holds its answer, and threads that call
// meanwhile wait for it.
const std::string& tools_version() {
  static const std::string version = run_program({PYTHON, "-c", "import fontTools; print(fontTools.version)"});
  return version;
}

}  // namespace

// For the zero, the script first looks for a substitute under the font's 'zero' feature and points
// U+0030 at it. Failing that, it takes the two contours of largest area as ring and counter and
// lays a round-ended bar through the counter's middle. A counter 200 wide and 400 high gets a bar
// whose end centres lie 220 to each side and 352 up and down, with a radius of 40. The bar must
// turn the same way as the outer contour, or it would cancel the fill where they overlap.
bytes with_number_forms(cache& store, bytes_view font, const fs::path& suffix_face) {
  // Read here just for the key, so that a changed face gives a new one; the script opens the face
  // itself by its path.
  const std::string donor = suffix_face.empty() ? "" : read_file(suffix_face);
  // The script's whole text is in the key, so any edit to it makes the fonts anew. It opens the
  // font with recalcTimestamp off, which keeps the time of the run out of the saved file.
  return store.fetch({"number forms 1", SCRIPT, tools_version(), font, donor}, [&] {
    // Has to stay in scope until the output has been read, which the return below does before the
    // folder goes.
    const temp_folder scratch;
    // After -c, Python sets sys.argv[0] to "-c", so the input is argv[1] and the output argv[2].
    command_line command{PYTHON, "-c", SCRIPT, scratch.write("in", font), scratch / "out"};
    if (!suffix_face.empty()) command.push_back(suffix_face);
    run_program(command);
    return read_file(scratch / "out");
  });
}

}  // namespace qm::pack
