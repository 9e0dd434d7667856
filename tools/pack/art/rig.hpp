#pragma once

#include <map>
#include <set>

#include "engine/motion/skeleton.hpp"
#include "pack/support/files.hpp"

namespace qm::pack {

/// A rig file, with what it extends and its animation sets worked in.
struct rig {
  struct slot {
    std::string part;
    std::string bone;
    point offset;
    bool additive = false;
  };

  fs::path art;
  std::map<std::string, std::string> palette;
  std::set<std::string> options;
  /// Empty when each part hangs on the bone of its name.
  std::vector<slot> slots;
  /// Complete but for its slots, which need the drawn parts.
  skeleton_data skeleton;

  /// -1 when there is none of that name.
  int find_bone(std::string_view name) const;
};

rig load_rig(const fs::path& file, const fs::path& sets_folder);

}  // namespace qm::pack
