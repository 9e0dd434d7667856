#pragma once

#include <array>

#include "game/ui/util/gpu/util.hpp"

namespace qm::ui::popups {

/// The keys that a resurrection pays now, and what it would pay further on.
class rebirth_key_info : public sprite {
 public:
  static constexpr std::array DISTANCES{100, 300, 500, 700};

  rebirth_key_info();

  void set_info(int stage);

 private:
  ptr<text_field> txt_current_level_;
  ptr<text_field> txt_current_key_;
  std::array<ptr<text_field>, DISTANCES.size()> txt_distances_;
};

}  // namespace qm::ui::popups
