#pragma once

#include "game/ui/popup/gpu/popup.hpp"
#include "game/ui/popups/play_log/distance_gauge.hpp"

namespace qm::ui::popups {

/// The player's statistics, which go on counting while it is open.
class play_log : public popup::gpu::popup {
 public:
  play_log() : popup(ui::popup::gpu::SIDE_PANEL) {}

 private:
  struct row {
    ptr<text_field> title, value;
  };

  void init() override;
  void init_contents() override;
  void refresh() override;
  void refresh_values();

  ptr<distance_gauge> distance_gauge_;
  std::vector<row> rows_;
};

}  // namespace qm::ui::popups
