/*
 * Takes a window from being put on a layer to its close. `on_added_to_display` starts the loading
 * through `init`; the loaded pictures lead to `build`, which has the subclass fill the panel,
 * places it, makes the tween and queues a first `show`. After that, `show` and `hide` drive the
 * backdrop and the tween, and the end of a close sends EVENT_FINISHED. `phase_` keeps `show` from
 * opening an unbuilt popup, and `did_click_` lets one tap act per opening.
 */
#include "game/ui/popup/gpu/popup.hpp"

#include "engine/runtime/timers.hpp"
#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/common_lib/layer/layer_manager.hpp"
#include "game/loading/loading_manager.hpp"
#include "game/logic/util/util.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/ui/common/wall.hpp"
#include "game/ui/popup/backdrop.hpp"
#include "game/ui/tween/tween_alpha.hpp"
#include "game/ui/tween/tween_pop.hpp"
#include "game/ui/util/util.hpp"

namespace qm::ui::popup::gpu {

constexpr double DIM_DURATION = 0.3;

popup::popup(const popup_style& style) : style_(style) {
  visible = false;
  // Without a backdrop `img_dark_` stays null, which `set_dark_alpha` and `open` both check for.
  if (style.need_bg) img_dark_ = init_backdrop(*this, style.bg_color, 0);
  group_ = add<sprite>();
}

bool popup::show(const popup_arg&) {
  if (phase_ != phase::built) return false;
  // A `show` that comes before the one queued by `complete_init` replaces it; otherwise the popup
  // would open and then restart.
  next_step_.cancel();
  if (!visible || style_.restarts_on_show) open();
  // Has to follow `open`, so that a subclass can take back what `open` set up, such as the outside
  // tap.
  refresh();
  return true;
}

bool popup::hide(bool use_tween) {
  if (!visible || tween_state() == tween_enum::STATE_PLAYING_HIDE) return false;
  set_dark_alpha(0, false);
  remove_click_event();
  // Without a tween `onHide` runs inside this call, so EVENT_FINISHED is out before `hide`
  // returns.
  if (!use_tween || !hide_tween()) onHide();
  return true;
}

void popup::clear() {
  // Pairs with the `show_circle` of the loading phase: a built popup has already hidden the
  // circle, and a second `clear` finds `cleared` and hides nothing.
  if (std::exchange(phase_, phase::cleared) == phase::loading) loading_manager::getInstance().hide_circle();
  visible = false;
  next_step_.cancel();
  listening_.clear();
  remove_click_event();
  if (util_tween_) util_tween_->stop();
  discard(img_dark_);
}

void popup::on_added_to_display() {
  // Set before `init`, because a cached picture can run the build to its end inside that call, and
  // `built` must not be overwritten.
  phase_ = phase::loading;
  loading_manager::getInstance().show_circle();
  set_origin_scale3(*this);
  init();
}

void popup::init() { make_atlas(atlas_paths::packaged("common_popup")); }

void popup::make_atlas(const atlas_paths& paths) {
  next_step_ = texture_atlas_loader::getInstance().load(
      paths, [this](ptr<texture_atlas> atlas) { onLoadedAtlas(std::move(atlas)); },
      [this](const auto& url) { on_load_failure(url); });
}

void popup::onLoadedAtlas(ptr<texture_atlas> atlas) {
  atlas_ = std::move(atlas);
  if (!img_bg_) init_bg(atlas_->get_texture("bg"));
  build();
}

void popup::load_bg(const std::string& url, std::optional<atlas_paths> then_atlas) {
  const auto on_loaded = [this, then_atlas](const texture& picture) {
    init_bg(picture);
    then_atlas ? make_atlas(*then_atlas) : build();
  };
  // A cached picture arrives inside the request, when `next_step_` already holds the step after this one.
  listening_.push_back(
      file_loader::getInstance().load_texture(url, on_loaded, [this](const auto& failed) { on_load_failure(failed); }));
}

void popup::on_load_failure(const std::string& url) {
  // The manager removes the popup on this event, and its `clear` takes down the loading circle,
  // before the failure is reported.
  dispatch(EVENT_FINISHED);
  report_load_failure(url);
}

void popup::init_bg(const texture& picture) {
  img_bg_ = group_->add<image>(picture);
  // The size stays that of the background, so a button that juts out of it affects neither the
  // centring nor the outside tap.
  group_width_ = picture.width();
  group_height_ = picture.height();
}

void popup::build() {
  init_contents();
  complete_init();
}

void popup::complete_init() {
  // The wall and the tween both read the panel's position, so it is placed before either is made.
  place_panel();
  // Undoes the panel's own offset: with the panel at (200, 150), the wall at (-200, -150) inside
  // it starts at the popup's origin.
  if (style_.has_wall) init_wall(*group_)->set_position(-group_->x, -group_->y);
  init_tween();
  phase_ = phase::built;
  loading_manager::getInstance().hide_circle();
  // Without an argument, `popup_with` keeps the `arg_` that an earlier `show` stored while the
  // popup was still loading.
  next_step_ = delay(0, [this] { show(); });
}

void popup::place_panel() {
  refresh_pos();
  if (style_.docks_left) group_->x = 0;
}

void popup::refresh_pos(point offset) {
  // A panel 400 wide with an offset of 20 is centred as 420, so it sits 10 further left.
  const point middle = center_on_screen(*this, group_width_ + offset.x, group_height_ + offset.y);
  group_->set_position(middle.x, middle.y);
}

void popup::init_tween() {
  switch (style_.opening) {
    case transition::pop: util_tween_ = std::make_unique<tween_pop>(*group_, TWEEN_DURATION, TWEEN_DURATION); break;
    case transition::fade: util_tween_ = std::make_unique<tween_alpha>(*group_, fade_options{TWEEN_DURATION}); break;
    // Leaves `util_tween_` null, which `tween_state`, `show_tween` and `hide_tween` read as no
    // tween.
    case transition::none: return;
  }
  util_tween_->set_origin_info({group_->x, group_->y, group_width_, group_height_});
}

void popup::open() {
  visible = true;
  did_click_ = false;
  set_dark_alpha(style_.bg_alpha, true);
  // The taps are heard on the backdrop, so a style without one never closes this way.
  if (img_dark_ && style_.closes_on_outside_tap) add_click_event();
  show_tween();
}

bool popup::show_tween() {
  if (util_tween_) util_tween_->start_show([this] { onShow(); });
  return util_tween_ != nullptr;
}

bool popup::hide_tween() {
  if (util_tween_) util_tween_->start_hide([this] { onHide(); });
  return util_tween_ != nullptr;
}

void popup::onHide() {
  visible = false;
  dispatch(EVENT_FINISHED);
}

void popup::set_dark_alpha(double target, bool takes_touches) {
  if (!img_dark_) return;
  // Stops a fade under way, so that the next one starts from the alpha reached: a close at 0.3
  // fades from 0.3 to 0.
  img_dark_->kill_tweens();
  img_dark_->touchable = takes_touches;
  if (style_.opening == transition::none) {
    img_dark_->alpha = target;
  } else {
    img_dark_->play(tween(DIM_DURATION).to(img_dark_->alpha, target));
  }
}

void popup::add_click_event() {
  outside_taps_ = img_dark_->on_touch([this](touch_event touches) {
    if (clicked() || !layer_manager::getInstance().touchable() || !is_touch_ended(touches)) return;
    if (!is_inside(global_to_local(touches.front().position))) touch_outside();
  });
}

bool popup::is_inside(point position) const {
  return logic::util::is_inside(position, {group_->x, group_->y, group_width_, group_height_}, false);
}

callback popup::closing_click(callback action) {
  return [this, action = std::move(action)] {
    if (!claim_click()) return;
    sound_manager::getInstance().play_effect(sound_enum::SOUND_BUTTON);
    // Closing comes before the action, so an action that shows this popup again is not undone by a
    // later `hide`.
    hide();
    if (action) action();
  };
}

callback popup::quiet_closing_click() {
  return [this] {
    if (claim_click()) hide();
  };
}

void popup::close_after(const callback& action) {
  if (!claim_click()) return;
  // A copy, since showing the popup again replaces its callbacks.
  if (const callback copy = action) copy();
  // `open` resets the click mark, so it is no longer set if the action has reopened the popup.
  if (clicked()) hide();
}

}  // namespace qm::ui::popup::gpu
