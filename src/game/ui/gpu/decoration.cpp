/*
 * Loads a skeleton, shows it as a child and plays it, with an optional bounce under touch. The
 * constructor only places the sprite and registers its listeners; a delayed `init` asks the loader
 * for the file, and the loaded armature then arrives through the holder's event. Position and
 * scale are kept in the options, so the resting pose can be restored at any time.
 */
#include "game/ui/gpu/decoration.hpp"

#include "engine/runtime/timers.hpp"
#include "game/logic/enums.hpp"
#include "game/ui/tween/tween_button.hpp"
#include "game/ui/util/gpu/util.hpp"
#include "game/ui/util/util.hpp"

namespace qm::ui {

decoration::decoration(std::string filename, deco_options options)
    : filename_(std::move(filename)), options_(std::move(options)) {
  touchable = options_.bounces;
  reset_rect();
  // The delayed start is kept with the listeners, so that `clear` also drops a load that has not
  // begun.
  listening_ = {delay(1, [this] { init(); }),
                holder_.on(armature_set::EVENT_LOADED, [this](const ptr<armature>& clip) { on_loaded(clip); }),
                on_touch([this](touch_event touches) {
                  if (is_touch_began(touches)) on_press();
                })};
  if (options_.on_loaded) listening_.push_back(on(EVENT_LOADED, options_.on_loaded));
}

void decoration::set_rect_info(point position, point scale) {
  options_.x = position.x, options_.y = position.y;
  options_.scale_x = scale.x, options_.scale_y = scale.y;
  reset_rect();
}

void decoration::reset_rect() {
  set_position(options_.x, options_.y);
  scale_x = options_.scale_x, scale_y = options_.scale_y;
}

void decoration::show(std::string_view name) {
  start_ani(name);
  visible = true;
}

void decoration::hide() {
  stop_ani();
  visible = false;
}

void decoration::clear() {
  listening_.clear();
  if (options_.bounces) tween_button_manager::getInstance().remove(*this);
  body_.clear();
  holder_.clear();
}

void decoration::init() {
  set_origin_scale3(*this);
  // The armature's name is what follows the last slash: "skeleton/effect/effect_die" gives
  // "effect_die". Without a slash, `npos + 1` wraps to 0 and the whole name is used.
  holder_.init_using_loader(enums::cached_image(filename_ + ".skel"), filename_.substr(filename_.rfind('/') + 1),
                            note_load_failure);
}

void decoration::on_loaded(const ptr<armature>& clip) {
  add_child(clip);
  start_ani("");
  // Runs after the first animation has started, so a subclass can still stop or hide it; outside
  // listeners hear of the load last, when the contents are ready.
  init_contents();
  if (!options_.bone_name.empty() && !options_.texture_name.empty()) {
    set_texture(options_.bone_name, options_.texture_name);
  }
  dispatch(EVENT_LOADED);
}

void decoration::on_press() {
  // Back to rest first, so that a press in the middle of a bounce does not start from a
  // half-changed scale.
  reset_rect();
  tween_button_manager::getInstance().add(*this);
}

ptr<decoration> init_deco(sprite& parent, std::string filename, const deco_options& options) {
  auto made = std::make_shared<decoration>(std::move(filename), options);
  parent.add_child(made, options.add_order);
  return made;
}

void clear_deco(ptr<decoration>& deco) { clear_widget(deco); }

}  // namespace qm::ui
