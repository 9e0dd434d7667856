/*
 * Small scene pieces shared by the engine tests: plain boxes, a two-bone arm with its animations,
 * and the clock that moves it. An arm stands still unless the connection from run_world_clock() is
 * kept while frames pass.
 */
#pragma once

#include "engine/display/display_tree.hpp"
#include "engine/display/image.hpp"
#include "engine/motion/armature.hpp"

namespace qm::test {

inline sprite& root() { return display_tree::getInstance().root(); }

inline ptr<image> add_box(sprite& parent, const rect& area, std::uint32_t color = 0xFFFFFF) {
  auto box = parent.add<image>(texture::white());
  box->set_position(area.x, area.y);
  box->set_size(area.width, area.height);
  box->color = color;
  return box;
}

/// A 10 x 10 hand at (20, 0) on an arm that turns about the origin. "swing" turns it down in a second, "wave" loops.
inline skeleton_file arm_file() {
  const skeleton_data::track turning{0, {{.time = 0}, {.time = 1, .pose = {.rotation = 3.14159265 / 2}}}};
  return {
      .skeleton = {.name = "arm",
                   .bones = {{"arm", -1, {0, 0}}, {"hand", 0, {20, 0}}},
                   .slots = {{"parts/hand", 1, {20, 0}}},
                   .animations = {{"swing", 1, false, {turning}}, {"wave", 1, true, {turning}}}},
      .atlas_xml = R"(<TextureAtlas><SubTexture name="parts/hand" x="0" y="0" width="20" height="20"/></TextureAtlas>)",
      .picture = "png"};
}

inline ptr<armature> add_arm(sprite& parent) {
  // Sends the figure through the writer and the reader, so tests with an arm also depend on the
  // file format; a file that cannot be read back makes value() throw.
  const skeleton_file file = read_skeleton_file(write_skeleton_file(arm_file())).value();
  // The page is made by hand, 20 x 20 pixels of opaque white, so the picture bytes in the file are
  // not decoded.
  const texture page = texture::from_bitmap({20, 20, std::vector<std::uint8_t>(20 * 20 * 4, 255)});
  return parent.add<armature>(std::make_shared<skeleton_data>(file.skeleton),
                              texture_atlas::parse(page, file.atlas_xml));
}

inline connection run_world_clock() {
  world_clock& clock = world_clock::getInstance();
  return display_tree::getInstance().on_frame([&clock] { clock.advance(); });
}

}  // namespace qm::test
