/*
 * Covers the game during loads with a circle that blocks touches and a curtain that can fade in
 * and out. Each is made on first use, put on the loading layer and used again afterwards, so
 * hiding one that was never shown does nothing.
 */
#include "game/loading/loading_manager.hpp"

#include "engine/display/image.hpp"
#include "engine/runtime/tween.hpp"
#include "game/common_lib/image/image_manager.hpp"
#include "game/common_lib/layer/layer_manager.hpp"
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/logic/enums.hpp"

namespace qm {

/// Has no picture: loads are too short for one. Touches are blocked for as long as it is visible.
class loading_circle : public sprite {
 public:
  static constexpr double HIDE_DURATION = 0.2;

  void show() {
    kill_tweens();
    layer_manager::getInstance().set_touchable(false);
    alpha = 1;
    visible = true;
  }

  void hide() {
    // A repeated call starts the fade anew, so touches come back 0.2 seconds after the last call,
    // not the first.
    kill_tweens();
    play(tween(HIDE_DURATION).to(alpha, 0).then([this] {
      layer_manager::getInstance().set_touchable(true);
      visible = false;
    }));
  }
};

class loading_curtain : public image {
 public:
  static constexpr double HIDE_DURATION = 3.5;
  static constexpr double OVERSIZE = 1.2;

  loading_curtain() : image(image_manager::getInstance().get_texture(embed_image_name::bg_white, false)) {
    // Reaches past the screen's size: a width of 640 gives a curtain of 768.
    set_size(enums::WIDTH() * OVERSIZE, enums::HEIGHT() * OVERSIZE);
    touchable = visible = false;
  }

  void show(bool animate, std::function<void()> on_shown, double duration, std::uint32_t tint) {
    color = tint;
    // Has to be worked out before visible and alpha change below. A curtain that is already opaque
    // is not faded again, and on_shown then runs inside this call instead of after the fade.
    const bool fades = animate && !is_fully_shown();
    kill_tweens();
    visible = true;
    alpha = fades ? 0 : 1;
    if (fades) {
      play(tween(duration, easing::sine_out).to(alpha, 1).then(std::move(on_shown)));
    } else if (on_shown) {
      on_shown();
    }
  }

  bool hide(bool animate) {
    // Refuses a curtain that is hidden or part-way through a fade: at alpha 0.5 the running fade
    // simply goes on.
    if (!is_fully_shown()) return false;
    kill_tweens();
    if (animate) {
      play(tween(HIDE_DURATION).to(alpha, 0).then([this] { visible = false; }));
    } else {
      visible = false;
    }
    return true;
  }

 private:
  bool is_fully_shown() const { return visible && alpha == 1; }
};

void loading_manager::show_circle(bool force) {
  // The login screen gets no circle unless the caller forces it, as store requests do.
  if (!force && stage_manager::getInstance().current_stage_id() == stage_enum::ID_LOGIN) return;
  if (!loading_circle_) {
    loading_circle_ = std::make_shared<loading_circle>();
    layer_manager::getInstance().add_obj(layer_enum::LAYER_LOADING, loading_circle_);
  } else if (loading_circle_->visible) {
    return;
  }
  loading_circle_->show();
}

void loading_manager::hide_circle() {
  if (loading_circle_) loading_circle_->hide();
}

void loading_manager::show_curtain(bool animate, std::function<void()> callback, double duration, std::uint32_t color) {
  if (!loading_curtain_) {
    loading_curtain_ = std::make_shared<loading_curtain>();
    layer_manager::getInstance().add_obj(layer_enum::LAYER_LOADING, loading_curtain_, 0);
  }
  loading_curtain_->show(animate, std::move(callback), duration, color);
}

bool loading_manager::hide_curtain(bool animate) { return loading_curtain_ && loading_curtain_->hide(animate); }

}  // namespace qm
