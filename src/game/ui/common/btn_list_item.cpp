/*
 * Gives a list's button several faces: a caption, two lines, or a caption over a price. All the
 * fields are made once; each setter wipes them and then shows the ones it fills, so faces do not
 * mix. A button made with a hold action tells clicks from holds by following the touches itself,
 * and otherwise the inner button reports the click.
 */
#include "game/ui/common/btn_list_item.hpp"

#include "engine/runtime/timers.hpp"
#include "game/logic/lang/lang_manager.hpp"

namespace qm::ui {

btn_list_item::btn_list_item(callback on_click, callback on_hold)
    : on_click_(std::move(on_click)), on_hold_(std::move(on_hold)) {
  // With a hold action the inner button's click is ignored, since follow_press() decides on
  // release whether it was a click. Acting on both would run on_click_ twice.
  const auto click = [this] {
    if (!on_hold_) on_click_();
  };
  btn_ = init_btn(*this, art::buy_btn, click, {.disabled = ingame_texture(art::buy_btn_disabled)});
  if (on_hold_) {
    touches_ = on_touch([this](touch_event touches) {
      for (const touch& finger : touches) follow_press(finger);
    });
  }

  txt_caption_ = init_caption(*this, {11, 10, 114, 54}, CAPTION_SIZE, LEMON);
  txt_upper_ = init_caption(*this, {11, UPPER_LINE, 114, 28}, 20);
  txt_value_ = init_caption(*this, {11, LOWER_LINE, 114, 26}, 18);
  info_cost_ = add<info_cost>(16, LOWER_LINE);
  wipe();
}

void btn_list_item::set_caption(std::string_view caption, double size) {
  wipe();
  txt_caption_->set_font_size(size);
  put(*txt_caption_, caption);
}

void btn_list_item::set_lines(std::string_view caption, std::string_view value) {
  wipe();
  put_upper(caption, {.color = WHITE});
  txt_value_->set_color(WHITE);
  put(*txt_value_, value);
}

void btn_list_item::set_price_tag(std::string_view caption, std::string_view tag) {
  set_lines(caption, tag);
  // Colour and font come after set_lines(), which paints the value white.
  txt_value_->set_color(LEMON);
  txt_value_->set_font(font_finder::bitmap_font_name());
}

void btn_list_item::set_price(std::string_view caption, const price& cost, const caption_look& look) {
  wipe();
  put_upper(caption, look);
  info_cost_->set_info(cost);
  info_cost_->visible = true;
}

void btn_list_item::set_offer(std::string_view caption, const price& cost, const caption_look& look) {
  set_price(caption, cost, look);
  // Only this and set_max() among the setters touch the enabled state. A face set by another one
  // after set_max() stays disabled until set_enabled() or set_offer() is called.
  set_enabled(can_afford(cost));
}

void btn_list_item::set_max() {
  set_caption(text_of(lang_enum::TXT_MAX));
  set_enabled(false);
}

void btn_list_item::set_enabled(bool is_enabled) {
  if (btn_) btn_->enabled = is_enabled;
}

void btn_list_item::wipe() {
  // Everything but the button itself is hidden, including children that a derived class has added,
  // so such a class must show its own again after each setter.
  for (const auto& child : children()) child->visible = child == btn_;
}

void btn_list_item::put(text_field& field, std::string_view text) {
  write(field, text);
  field.visible = true;
}

void btn_list_item::put_upper(std::string_view caption, const caption_look& look) {
  txt_upper_->set_color(look.color);
  txt_upper_->set_font_size(look.size);
  put(*txt_upper_, caption);
}

// A press starts the timer. If it runs out first, on_hold_ is called and the later release does
// nothing; if the finger lifts first, the timer is cancelled and the release counts as a click.
void btn_list_item::follow_press(const touch& finger) {
  if (finger.phase == touch_phase::began && enabled()) {
    did_hold_ = false;
    hold_timer_ = delay(HOLD_MS, [this] {
      did_hold_ = true;
      // The item may have gone out of sight during the wait. did_hold_ is set all the same, so the
      // release is not taken for a click.
      if (is_showing()) on_hold_();
    });
  } else if (finger.phase == touch_phase::ended) {
    hold_timer_.cancel();
    // The exchange clears the flag for the next press whatever the outcome. A cancelled touch, or
    // a button disabled or hidden meanwhile, gives no click.
    if (!std::exchange(did_hold_, false) && !finger.cancelled && enabled() && is_showing()) on_click_();
  }
}

void btn_levelup::set_info(int buff_type, double gain, const price& cost) {
  // The offer is set first because it wipes the children, info_buff_ among them. The empty caption
  // leaves the upper line free.
  set_offer("", cost);
  info_buff_->set_info(buff_type, gain);
  info_buff_->visible = true;
}

}  // namespace qm::ui
