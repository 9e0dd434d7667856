/*
 * Draws progress towards FINAL_STAGE as a filled bar with two markers, one for the current stage
 * and one for the best distance. The constructor builds the parts, and refresh places them from
 * the managers' current values. Both stages are turned into a share between 0 and 1.
 */
#include "game/ui/popups/play_log/distance_gauge.hpp"

#include "game/logic/game/game_enum.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

namespace {

// Stages below 0 or past the last one are held at the ends, so the markers cannot leave the bar.
int on_road(int stage) { return std::clamp(stage, 0, game_enum::FINAL_STAGE); }
double share_of_road(int stage) { return static_cast<double>(on_road(stage)) / game_enum::FINAL_STAGE; }

}  // namespace

distance_gauge::distance_gauge(const ptr<texture_atlas>& atlas) {
  init_img(*this, atlas, "gauge_bg");
  gauge_ = add<gauge>(atlas->get_texture("gauge"), gauge::direction::horizontal);
  gauge_->set_position(26, 10);

  current_point_ = add<sprite>();
  init_img(*current_point_, atlas, "point", {.y = -48});

  best_distance_ = add<sprite>();
  init_img(*best_distance_, atlas, "best_bg", {.y = 32});
  txt_best_ = init_caption(*best_distance_, {5, 49, 74, 22}, 14);
}

void distance_gauge::refresh() {
  gauge_->ratio = share_of_road(logic::stage_data::stage_data_manager::getInstance().current_stage());
  // Half of the road puts the marker at 183.5.
  current_point_->x = 367 * gauge_->ratio;

  const int best = logic::user::user_data::getInstance().best_distance();
  // Runs from -16 at the start to 352 at the last stage; the offset shifts the whole flag picture
  // to the left.
  best_distance_->x = -16 + 368 * share_of_road(best);
  // Shows the clamped distance, so the number agrees with where the flag stands.
  txt_best_->set_text(distance_text("{0}{1}", on_road(best)));
}

}  // namespace qm::ui::popups
