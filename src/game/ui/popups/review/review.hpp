#pragma once

#include "game/ui/popup/gpu/popup.hpp"

namespace qm::ui::popups {

/// Asks the player to rate the game in the store.
class review : public popup::gpu::popup {
 public:
  review() : popup(ui::popup::gpu::DIALOG) {}

 private:
  void init() override { make_atlas(atlas_paths::cached("popups/review", "review")); }
  void init_contents() override;
};

}  // namespace qm::ui::popups
