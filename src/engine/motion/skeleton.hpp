#pragma once

#include <optional>
#include <vector>

#include "engine/runtime/bytes.hpp"
#include "engine/runtime/easing.hpp"
#include "engine/runtime/geometry.hpp"

namespace qm {

/// How a bone differs from its rest; the rotation is in radians.
struct bone_pose {
  double x = 0, y = 0;
  double rotation = 0;
  double scale_x = 1, scale_y = 1;
  double alpha = 1;
};

/// What all armatures of one kind share. Positions are those of the resting figure, in the armature's coordinates.
struct skeleton_data {
  struct bone {
    std::string name;
    /// An earlier bone, or -1.
    int parent = -1;
    point pivot;
  };

  /// A picture of the atlas carried by a bone; `position` is its top left.
  struct attachment {
    std::string picture;
    int bone = 0;
    point position;
    bool additive = false;
  };

  struct keyframe {
    double time = 0;
    bone_pose pose;
    /// Leads to the next keyframe.
    easing curve = easing::linear;
  };

  struct track {
    int bone = 0;
    /// At least one, in the order of their times.
    std::vector<keyframe> keys;
  };

  struct animation {
    std::string name;
    double duration = 0;
    bool loops = false;
    std::vector<track> tracks;
  };

  std::string name;
  std::vector<bone> bones;
  /// Back to front.
  std::vector<attachment> slots;
  std::vector<animation> animations;
};

/// A ".skel" file. The pictures of the parts are named "parts/" and the part's name.
struct skeleton_file {
  skeleton_data skeleton;
  /// As `texture_atlas::parse` reads it.
  std::string atlas_xml;
  /// The atlas page as PNG.
  bytes picture;
};

/// Nothing when the file is cut short or does not hold together.
std::optional<skeleton_file> read_skeleton_file(bytes_view file);
bytes write_skeleton_file(const skeleton_file& file);

}  // namespace qm
