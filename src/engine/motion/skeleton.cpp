/*
 * Reads and writes skeleton files through one `transfer`, so the two directions cannot differ in
 * field order. A `writer` appends values to its output, while a `reader` fills the same fields
 * from the input and notes trouble instead of stopping at once. `read_skeleton_file` therefore
 * checks the tag first, and judges failure, finiteness and references after the transfer.
 */
#include "engine/motion/skeleton.hpp"

#include <cmath>

#include "engine/runtime/byte_stream.hpp"

namespace qm {
namespace {

constexpr bytes_view TAG = "QMSK1";

/// The layout of the file, said once for reading and for writing.
template <class Stream, class File>
void transfer(Stream& io, File& file) {
  // `File` is const when writing, so `auto&` here and in the lambdas binds to either kind.
  auto& skeleton = file.skeleton;
  io.fields(skeleton.name);
  io.list(skeleton.bones, [&](auto& bone) { io.fields(bone.name, bone.parent, bone.pivot.x, bone.pivot.y); });
  io.list(skeleton.slots,
          [&](auto& slot) { io.fields(slot.picture, slot.bone, slot.position.x, slot.position.y, slot.additive); });
  io.list(skeleton.animations, [&](auto& animation) {
    io.fields(animation.name, animation.duration, animation.loops);
    io.list(animation.tracks, [&](auto& track) {
      io.fields(track.bone);
      io.list(track.keys, [&](auto& key) {
        auto& pose = key.pose;
        io.fields(key.time, pose.x, pose.y, pose.rotation, pose.scale_x, pose.scale_y, pose.alpha, key.curve);
      });
    });
  });
  io.fields(file.atlas_xml, file.picture);
}

struct writer {
  bytes out{TAG};

  void field(int value) { append_u32(out, value); }
  // Doubles lose precision here: 0.1 comes back as roughly 0.1000000015.
  void field(double value) { append_f32(out, static_cast<float>(value)); }
  void field(bool value) { out.push_back(value); }
  void field(easing value) { out.push_back(static_cast<char>(value)); }
  void field(const std::string& value) {
    append_u32(out, value.size());
    out += value;
  }

  void fields(const auto&... values) { (field(values), ...); }
  void list(const auto& items, auto each) {
    append_u32(out, items.size());
    for (const auto& item : items) each(item);
  }
};

struct reader {
  byte_reader in;
  bool is_finite = true;

  // A parent of -1 is written as 0xFFFFFFFF, and the cast turns it back into -1.
  void field(int& value) { value = static_cast<int>(in.u32()); }
  void field(bool& value) { value = in.u8() != 0; }
  void field(easing& value) { value = static_cast<easing>(in.u8()); }
  void field(std::string& value) { value = in.take(in.u32()); }
  void field(double& value) {
    value = in.f32();
    is_finite = is_finite && std::isfinite(value);
  }

  void fields(auto&... values) { (field(values), ...); }
  void list(auto& items, auto each) {
    // Elements are added one at a time rather than sized from the count, so a count that is too
    // large ends at the first failed read.
    for (std::uint32_t left = in.u32(); left > 0 && !in.failed(); --left) each(items.emplace_back());
  }
};

bool holds_together(const skeleton_data& skeleton) {
  const int bones = static_cast<int>(skeleton.bones.size());
  const auto on_a_bone = [&](const auto& part) { return part.bone >= 0 && part.bone < bones; };
  for (int i = 0; i < bones; ++i) {
    // A parent must come earlier: bone 2 may have -1, 0 or 1. That rules out cycles and lets one
    // forward pass meet parents first.
    if (skeleton.bones[i].parent < -1 || skeleton.bones[i].parent >= i) return false;
  }
  for (const auto& animation : skeleton.animations) {
    if (animation.duration <= 0) return false;
    for (const auto& track : animation.tracks) {
      const bool in_order =
          std::is_sorted(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
      if (!on_a_bone(track) || track.keys.empty() || !in_order) return false;
    }
  }
  return std::all_of(skeleton.slots.begin(), skeleton.slots.end(), on_a_bone);
}

}  // namespace

std::optional<skeleton_file> read_skeleton_file(bytes_view file) {
  reader io{byte_reader(file)};
  if (io.in.take(TAG.size()) != TAG) return std::nullopt;
  skeleton_file read;
  transfer(io, read);
  // Finiteness is tested first, since a NaN duration or key time would pass the comparisons in
  // `holds_together`.
  if (io.in.failed() || !io.is_finite || !holds_together(read.skeleton)) return std::nullopt;
  return read;
}

bytes write_skeleton_file(const skeleton_file& file) {
  writer io;
  transfer(io, file);
  return std::move(io.out);
}

}  // namespace qm
