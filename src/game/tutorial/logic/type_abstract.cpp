/*
 * Closes the whole screen with the mask in the given shade and arms it for a single tap.
 */
#include "game/tutorial/logic/type_abstract.hpp"

#include "game/tutorial/ui/tutorial.hpp"

namespace qm {

void type_abstract::set_enable_touch_event(double to_alpha, std::optional<double> from_alpha, double duration) {
  display_.mask().set_info({}, {to_alpha, from_alpha, duration});
  display_.add_mask_touch_event();
}

}  // namespace qm
