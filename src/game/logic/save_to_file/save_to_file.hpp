#pragma once

#include "engine/ports/files.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm {

/// Copies the whole game to a file of the player's and back. A new dialog replaces an unfinished one.
class save_to_file : public singleton<save_to_file> {
 public:
  static constexpr char FILENAME[] = "qm_save.dat";

  void save();
  void load();

 private:
  friend singleton;
  save_to_file() = default;

  connection dialog_;
};

}  // namespace qm
