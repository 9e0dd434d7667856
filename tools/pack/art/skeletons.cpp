/*
 * Turns each rig into a skeleton file. A planned job loads the rig, applies its palette and
 * options to the art, and draws each named top-level group as a picture of its own on a shared
 * page. The drawn results go through the line's store under a key made of the finished SVG and the
 * painter's version. The parts are then hung on the rig's bones, and the skeleton is delivered
 * with the page and its description.
 */
#include "pack/art/skeletons.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/texture.hpp"
#include "pack/art/page.hpp"
#include "pack/art/rig.hpp"
#include "pack/art/svg.hpp"
#include "pack/support/document.hpp"
#include "pack/support/parallel.hpp"

namespace qm::pack {
namespace {

constexpr std::array MONSTER_ANIMATIONS{"appear", "idle", "hit_l", "hit_r", "die"};

std::string picture_of(const std::string& part) { return "parts/" + part; }

/// The description, the PNG, and a JSON object with the top left of every picture that shows anything.
std::vector<bytes> draw_parts(const std::string& svg) {
  const std::vector<std::string> parts = top_level_groups(svg);
  std::vector<cutout> cutouts(parts.size());
  // Each job makes its own drawing, so no librsvg handle is shared between threads, and writes
  // only to its own element, which keeps the order of the groups.
  parallel_for(parts.size(), [&](std::size_t index) {
    cutouts[index] = {picture_of(parts[index]), drawing(svg).render(PICTURE_PIXELS_PER_UNIT, parts[index])};
  });
  std::erase_if(cutouts, [](const cutout& part) { return part.is_clear; });

  const rect frame = drawing(svg).frame();
  json corners;
  for (const cutout& part : cutouts) {
    // The cutout's frame is in pixels and the art's in units, hence the division. With the art at
    // x -50, a cutout frame at x -20 and 2 pixels per unit, the corner is at -50 + 10 = -40.
    corners[part.name] = {frame.x - part.frame.x / PICTURE_PIXELS_PER_UNIT,
                          frame.y - part.frame.y / PICTURE_PIXELS_PER_UNIT};
  }
  const page packed = pack_page(cutouts);
  // make_skeleton takes these by index, so their order must stay.
  return {describe_page(cutouts, packed, margins::dropped), encode_png(packed.pixels), corners.dump()};
}

void hang_parts(rig& figure, const std::vector<std::string>& parts, const json& corners) {
  if (figure.slots.empty()) {
    // Without slots of its own, the figure keeps the order of the groups, back to front.
    for (const std::string& part : parts) figure.slots.push_back({.part = part, .bone = part});
  }
  for (const rig::slot& slot : figure.slots) {
    require(std::ranges::count(parts, slot.part) > 0, "its art has no part \"" + slot.part + "\"");
    const std::string picture = picture_of(slot.part);
    // The options may have left nothing of a part.
    if (!corners.contains(picture)) continue;
    const int bone = figure.find_bone(slot.bone);
    require(bone >= 0, "has no bone \"" + slot.bone + "\" for the part \"" + slot.part + "\"");
    const point corner{corners[picture][0], corners[picture][1]};
    figure.skeleton.slots.push_back(
        {picture, bone, {corner.x + slot.offset.x, corner.y + slot.offset.y}, slot.additive});
  }
}

// Unites the art's frame as moved by each slot: art from -50 to 50 with offsets 0 and 30 spans -50
// to 80. hang_parts must run first, as it fills in the default slots.
rect frame_of(const rig& figure, const rect& art) {
  rect frame;
  for (const rig::slot& slot : figure.slots) {
    frame = frame.united({art.x + slot.offset.x, art.y + slot.offset.y, art.width, art.height});
  }
  return frame;
}

// Only the animations listed above are checked; further ones may exist and may loop.
void check_monster(const skeleton_data& monster) {
  for (const std::string name : MONSTER_ANIMATIONS) {
    const auto found = std::ranges::find(monster.animations, name, &skeleton_data::animation::name);
    require(found != monster.animations.end(), "a monster needs the animation \"" + name + "\"");
    // The battle waits for the others to end.
    require(found->loops == (name == "idle"), "\"idle\" must loop, and no other animation of a monster");
  }
}

}  // namespace

rigged_figure make_skeleton(pipeline& line, const fs::path& rig_file) {
  rig figure = load_rig(rig_file, line.content() / "rigs/sets");
  if (rig_file.parent_path().filename() == "monster") check_monster(figure.skeleton);

  require(fs::exists(figure.art), "its art " + figure.art.filename().string() + " is missing");
  const std::string art = load_svg(figure.art, line.content());
  const std::string svg = apply_options(apply_palette(art, figure.palette), figure.options);
  std::vector<bytes> drawn =
      line.store().fetch_all({"parts 1", painter_version(), svg}, [&] { return draw_parts(svg); });
  // The part names come from the art before its options were applied. A slot whose part was
  // removed by an option is thus skipped, while a misspelt one is still refused.
  hang_parts(figure, top_level_groups(art), json::parse(drawn.at(2)));
  const rect frame = frame_of(figure, drawing(svg).frame());
  return {{std::move(figure.skeleton), std::move(drawn.at(0)), std::move(drawn.at(1))}, frame};
}

void plan_skeletons(pipeline& line) {
  const fs::path rigs = line.content() / "rigs";
  for (const fs::path& file : find_sources(rigs, ".json")) {
    // Sets are only merged into rigs and make no skeleton themselves.
    if (file.parent_path() == rigs / "sets") continue;
    // The file is captured by value, because the loop's variable is gone once a planned job
    // outlives its round.
    line.plan(file, [&line, file, name = source_name(file, rigs)] {
      line.deliver("images/skeleton/" + name + ".skel", write_skeleton_file(make_skeleton(line, file).file));
    });
  }
}

}  // namespace qm::pack
