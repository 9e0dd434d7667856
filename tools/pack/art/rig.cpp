/*
 * Loads a rig from JSON files that build on each other. load_rig first resolves the "extends"
 * chain, lays the result over the chain of animation sets that it names, and only then converts
 * the merged JSON. Bones are read before animations, since tracks find their bones by name among
 * those already added. Unknown keys, missing files and values out of range are refused along the
 * way.
 */
#include "pack/art/rig.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numbers>

#include "pack/support/document.hpp"

namespace qm::pack {
namespace {

/// The file in `folder` that `own`, the content of `file`, names under `link`.
fs::path linked_file(const fs::path& file, const json& own, const std::string& link, const fs::path& folder) {
  const fs::path base = folder / (own[link].get<std::string>() + ".json");
  if (!fs::exists(base)) throw file_error(file, "its \"" + link + "\" names the missing " + base.filename().string());
  return base;
}

/// The file laid over the chain of files in its folder that it names under `link`; objects merge by name.
json read_chain(const fs::path& file, const std::string& link, std::set<fs::path> visited = {}) {
  // The set travels down the chain: when a extends b and b extends a, the second visit to a fails
  // to insert and ends the recursion.
  if (!visited.insert(file).second) throw file_error(file, "its \"" + link + "\" goes round in a circle");
  json own = read_json(file);
  if (!own.contains(link)) {
    // Only the end of the chain gets this default, and only if it names no art itself. If b.json
    // extends a.json and neither names any, both use a.svg.
    own.emplace("art", file.stem().string() + ".svg");
    return own;
  }
  json merged = read_chain(linked_file(file, own, link, file.parent_path()), link, std::move(visited));
  // A merge patch replaces arrays as a whole, such as the keys of a track, and a null removes the
  // member that it names.
  merged.merge_patch(own);
  return merged;
}

point read_point(const json& pair) { return {pair.at(0), pair.at(1)}; }

// Only bones already added can be found, so a parent's index is below that of its child, and a
// circle of parents cannot arise. A bone without a parent gets -1.
void add_bone(rig& figure, const std::string& name, const json& source) {
  allow_only(source, {"parent", "pivot"});
  const int parent = source.contains("parent") ? figure.find_bone(source["parent"].get<std::string>()) : -1;
  require(parent >= 0 || !source.contains("parent"), "its parent must be an earlier bone");
  figure.skeleton.bones.push_back({name, parent, read_point(source.at("pivot"))});
}

// The bone defaults to the one named like the part. As "add" is the only value let through, the
// mere presence of "blend" makes the slot additive.
rig::slot read_slot(const json& source) {
  allow_only(source, {"part", "bone", "blend", "offset"});
  const std::string part = source.at("part");
  require(source.value("blend", "add") == "add", "the only blend is \"add\"");
  return {part, source.value("bone", part), read_point(source.value("offset", json{0, 0})), source.contains("blend")};
}

// What a key leaves out takes its neutral value, not that of the key before. "sx" and "sy" win
// over "scale" on their own axis: scale 2 with sx 1 gives 1 across and 2 down. Rotation comes in
// degrees and is kept in radians, so 90 becomes about 1.571.
skeleton_data::keyframe read_key(const json& source) {
  allow_only(source, {"t", "x", "y", "rotation", "scale", "sx", "sy", "alpha", "ease"});
  const std::string ease_name = source.value("ease", "linear");
  const auto curve = easing_named(ease_name);
  require(curve.has_value(), "there is no ease \"" + ease_name + "\"");
  const double scale = source.value("scale", 1.0);
  const bone_pose pose{.x = source.value("x", 0.0),
                       .y = source.value("y", 0.0),
                       .rotation = source.value("rotation", 0.0) * std::numbers::pi / 180,
                       .scale_x = source.value("sx", scale),
                       .scale_y = source.value("sy", scale),
                       .alpha = source.value("alpha", 1.0)};
  return {source.at("t"), pose, *curve};
}

skeleton_data::track read_track(int bone, const json& source) {
  skeleton_data::track track{bone};
  for (const json& key : source) track.keys.push_back(read_key(key));
  // Equal times pass, so two keys may share a moment.
  require(!track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &skeleton_data::keyframe::time),
          "needs keys, in the order of their times");
  return track;
}

void add_animation(rig& figure, const std::string& name, const json& source) {
  allow_only(source, {"duration", "loop", "tracks"});
  skeleton_data::animation animation{name, source.at("duration"), source.value("loop", false)};
  require(animation.duration > 0, "its duration must be above 0");
  for_each_member(source, "tracks", [&](const std::string& bone_name, const json& keys) {
    // Tracks of bones that this figure lacks are skipped, so one set can serve rigs with different
    // bones. Their keys are not read at all.
    if (const int bone = figure.find_bone(bone_name); bone >= 0) animation.tracks.push_back(read_track(bone, keys));
  });
  figure.skeleton.animations.push_back(std::move(animation));
}

}  // namespace

int rig::find_bone(std::string_view name) const {
  const auto found = std::ranges::find(skeleton.bones, name, &skeleton_data::bone::name);
  return found == skeleton.bones.end() ? -1 : static_cast<int>(found - skeleton.bones.begin());
}

rig load_rig(const fs::path& file, const fs::path& sets_folder) {
  const json own = read_chain(file, "extends");
  allow_only(own, {"art", "bones", "slots", "animations", "set", "extends", "palette", "options", "stand"});
  json source = json::object();
  if (own.contains("set")) source = read_chain(linked_file(file, own, "set", sets_folder), "set");
  // The rig wins over its sets. The set chain also gets a default "art" from read_chain, but the
  // rig's own replaces it here.
  source.merge_patch(own);

  // Files linked by "extends" share one folder, so an inherited art name is resolved correctly
  // from here too.
  rig figure{.art = file.parent_path() / source["art"].get<std::string>(),
             .palette = source.value("palette", json::object()),
             .options = source.value("options", json::array()),
             .skeleton = {.name = file.stem()}};
  for_each_member(source, "bones", [&](const std::string& name, const json& bone) { add_bone(figure, name, bone); });
  for_each_member(source, "slots",
                  [&](const std::string&, const json& slot) { figure.slots.push_back(read_slot(slot)); });
  for_each_member(source, "animations",
                  [&](const std::string& name, const json& animation) { add_animation(figure, name, animation); });
  require(!figure.skeleton.animations.empty(), "has no animation");
  return figure;
}

}  // namespace qm::pack
