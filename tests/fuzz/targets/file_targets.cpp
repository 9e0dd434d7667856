// The package's own formats, which lie in a cache that anything may have damaged.

#include "engine/display/bitmap_font.hpp"
#include "engine/display/display_tree.hpp"
#include "engine/motion/armature.hpp"
#include "engine/motion/particles.hpp"
#include "engine/render/compressed_page.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/runtime/byte_stream.hpp"
#include "fuzz/targets/target.hpp"
#include "game/update/util_unzip.hpp"

namespace qm::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Wide enough on all sides of the origin that ordinary figures are not clipped away before they
// are drawn.
constexpr draw_state ON_SCREEN{.clip = {-1000, -1000, 2000, 2000}};

texture blank_page() { return texture::from_bitmap({16, 16, std::vector<std::uint8_t>(16 * 16 * 4)}); }

draw_list empty_list() {
  draw_list list;
  list.reset(1);
  return list;
}

// Unpacks the input into a cache directory that lies inside a temporary folder, so that an entry
// climbing out of the cache leaves a trace the target can find.
class archive : public target {
 public:
  // The options are set before the restart so that the new run starts with them.
  archive() {
    host_.options.unpacks_resources = true;
    host_.options.cache_dir = outside_ / "cache";
    host_.restart();
  }

  std::vector<bytes> seeds() override {
    const bytes deflated = "\x4b\x4c\x84\x01\x00"s;  // ten times "a"
    return {entry("data/", 0, "", 0) + entry("data/plain", 0, "text", 4) + entry("packed", 8, deflated, 10),
            entry("data/../../escaped", 0, "text", 4)};
  }

  void feed(bytes_view input) override {
    bool has_answered = false;
    util_unzip unzip;
    unzip.uncompress(input, [&](bool) { has_answered = true; });
    // The answer comes through a callback that refers to locals of this method, so the method must
    // not return before it has arrived.
    expect(host_.wait_until([&] { return has_answered; }), "unpacking ends");

    // Empties the place where files may lie, then removes the cache directory without recursion. A
    // stray file beside that place keeps the directory from going, and one higher up lies in the
    // folder itself; either way the folder is not empty.
    fs::remove_all(device().cache_url);
    std::error_code not_empty;
    fs::remove(host_.options.cache_dir, not_empty);
    expect(fs::is_empty(outside_.path()), "every file stays in the cache directory");
  }

 private:
  static bytes entry(const std::string& name, char method, const bytes& data, std::uint32_t size) {
    bytes header = "PK\3\4"s + bytes(4, '\0') + method + bytes(9, '\0');
    // Each field takes four bytes. The last covers two fields of the zip header: the name length
    // in the low half and a zero extra length in the high half.
    for (const std::size_t field : {data.size(), std::size_t{size}, name.size()}) append_u32(header, field);
    return header + name + data;
  }

  temp_folder outside_;
};

class skeleton : public target {
 public:
  std::vector<bytes> seeds() override {
    std::vector<bytes> files;
    for (const char* name : {"tuto/tap", "effect/effect_levelup", "monster/gourd_warden"}) {
      skeleton_file file = read_skeleton_file(shipped("plain/images/skeleton/"s + name + ".skel")).value();
      // The picture is not used by feed, so dropping it keeps the seeds small and the mutations on
      // the skeleton.
      file.picture.clear();
      files.push_back(write_skeleton_file(file));
    }
    return files;
  }

  // Input must pass both the skeleton reader and the atlas parser before anything is played. Each
  // animation is then advanced, drawn and hit-tested, as a bad index or number may show up only
  // there.
  void feed(bytes_view input) override {
    const auto file = read_skeleton_file(input);
    const auto atlas = file ? texture_atlas::parse(page_, file->atlas_xml) : nullptr;
    if (!atlas) return;

    const auto figure = std::make_shared<armature>(std::make_shared<skeleton_data>(file->skeleton), atlas);
    for (const auto& bone : file->skeleton.bones) figure->set_bone_picture(bone.name, page_);
    draw_list list = empty_list();
    for (const auto& animation : file->skeleton.animations) {
      figure->play_animation(animation.name);
      // These are steps, not positions: they add up to 0.1, 0.4 and 100.4 s, so the last goes far
      // beyond a short animation's end.
      for (const double seconds : {0.0, 0.1, 0.3, 100.0}) {
        figure->advance(seconds);
        figure->render(list, ON_SCREEN);
        figure->hit_test({});
      }
    }
  }

 private:
  texture page_ = blank_page();
};

/// With the other files that go with a page: its compressed form, a bitmap font and a particle configuration.
class atlas : public target {
 public:
  std::vector<bytes> seeds() override {
    return {shipped("images/common_popup/common_popup.xml"), shipped("embedded/bitmap_font.xml"),
            shipped("plain/images/particle/coin/particle.pex"), write_compressed_page({8, 4, bytes(32, '\0')})};
  }

  // Every input goes to all four readers, so a seed made for one is malformed input for the
  // others.
  void feed(bytes_view input) override {
    draw_list list = empty_list();
    list.add(ON_SCREEN, texture::from_compressed(input));
    if (const auto pictures = texture_atlas::parse(page_, bytes(input))) {
      // The part asked for is 20 wide and high from (1, 1), more than the 16 by 16 page holds.
      for (const char* name : {"bg", "btn"}) list.add(ON_SCREEN, pictures->get_texture(name).part({1, 1, 20, 20}));
    }
    if (const auto font = bitmap_font::parse(page_, bytes(input)); font && font->can_set("1.5a")) {
      font->measure("1.5a", 20);
    }
    if (const auto config = particle_config::parse(bytes(input))) {
      const auto burst = std::make_shared<particle_system>(*config, page_);
      burst->start(0.05);
      host_.frames(5);
      burst->render(list, ON_SCREEN);
    }
  }

 private:
  texture page_ = blank_page();
};

}  // namespace

// Saved cases are matched by these names, so renaming a target leaves its old cases unread.
target_list file_targets() {
  return {{"archive", make<archive>}, {"skeleton", make<skeleton>}, {"atlas", make<atlas>}};
}

}  // namespace qm::fuzz
