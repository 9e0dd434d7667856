#pragma once

#include "game/ui/popup/gpu/popup.hpp"

namespace qm::ui::popups {

/// Stands in for a rewarded video where there is none: shows the maker's other games for a moment, and pays the same.
class more_games : public popup::gpu::popup_with<more_games_arg> {
 public:
  static constexpr double WATCH_MS = 3000;

  more_games() : popup_with({.bg_alpha = 1, .opening = ui::popup::gpu::transition::fade, .has_wall = true}) {}

 private:
  void init() override { make_atlas(atlas_paths::cached("popups/more_games", "more_games")); }
  void init_contents() override;
  void refresh() override;

  ptr<button> btn_close_;
  connection watching_;
};

}  // namespace qm::ui::popups
