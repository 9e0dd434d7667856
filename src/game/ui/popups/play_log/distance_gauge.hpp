#pragma once

#include "game/ui/util/gpu/util.hpp"

namespace qm::ui::popups {

/// The road to the last stage, with the hero where the run stands and a flag at the best distance.
class distance_gauge : public sprite {
 public:
  explicit distance_gauge(const ptr<texture_atlas>& atlas);

  void refresh();

 private:
  ptr<gauge> gauge_;
  ptr<sprite> current_point_;
  ptr<sprite> best_distance_;
  ptr<text_field> txt_best_;
};

}  // namespace qm::ui::popups
