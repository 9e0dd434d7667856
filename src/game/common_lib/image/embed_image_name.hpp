/*
 * Gives pictures compile-time names, so that code asks for one by a constant instead of typing out
 * its path. The list macro `QM_INGAME_PICTURES` is expanded twice with a different `QM_PICTURE`:
 * first into one constant per row, then into the array `ALL` of the paths. Both come from the same
 * rows and so cannot drift apart. The macros are undefined again at the end and do not reach the
 * files that include this one. `bg_white` has a namespace of its own, since `image_manager` makes
 * that picture in code and does not look it up in the atlas.
 */
#pragma once

#include <string_view>

namespace qm::embed_image_name {

/// Plain white, to stretch and tint.
inline constexpr char bg_white[] = "bg_white";

}  // namespace qm::embed_image_name

/// The pictures of the shared atlas.
namespace qm::embed_image_ingame_name {

// Each row pairs a C++ identifier with the picture's path in the atlas. The identifiers must
// differ, as each becomes a constant in this namespace, but a path may repeat: `gold` and
// `gold_box` both stand for "stat/gold", so `ALL` holds that path twice. Each row but the last
// must end in a backslash, or the macro stops there and the rows below it no longer belong to the
// list.
#define QM_INGAME_PICTURES(PICTURE)                                    \
  PICTURE(gold, "stat/gold")                                           \
  PICTURE(gold_box, "stat/gold")                                       \
  PICTURE(gold_b, "stat/gold_b")                                       \
  PICTURE(ruby, "stat/ruby")                                           \
  PICTURE(ruby_b, "stat/ruby_b")                                       \
  PICTURE(key, "stat/key")                                             \
  PICTURE(key_b, "stat/key_b")                                         \
  PICTURE(kg_cash, "stat/kg_cash")                                     \
  PICTURE(icon_hand, "stat/hand")                                      \
  PICTURE(icon_hand_b, "stat/hand_b")                                  \
  PICTURE(icon_dps, "stat/dps")                                        \
  PICTURE(icon_dps_b, "stat/dps_b")                                    \
  PICTURE(stat_bg, "stat/gold_bg")                                     \
  PICTURE(stat_dmg_bg, "stat/dmg_bg")                                  \
  PICTURE(hp_gauge, "hp_gauge/hp_in")                                  \
  PICTURE(hp_gauge_bg, "hp_gauge/hp_out")                              \
  PICTURE(timer, "timer")                                              \
  PICTURE(timer_red, "timer_red")                                      \
  PICTURE(ui_timeup, "timeup")                                         \
  PICTURE(enter_stage_bg, "enter_stage_bg")                            \
  PICTURE(list_bg, "controller/paper")                                 \
  PICTURE(list_bg_b, "controller/paper01")                             \
  PICTURE(list_bg_gold, "controller/paper_gold")                       \
  PICTURE(controller_bg, "controller/ui_bot_back")                     \
  PICTURE(controller_layer, "controller/ui_bot_front")                 \
  PICTURE(controller_layer_btm, "controller/ui_bot_btm")               \
  PICTURE(controller_btn_lv_up, "controller/ui_top_lv_off")            \
  PICTURE(controller_btn_lv_up_on, "controller/ui_top_lv_on")          \
  PICTURE(controller_btn_buff, "controller/ui_top_buff_off")           \
  PICTURE(controller_btn_buff_on, "controller/ui_top_buff_on")         \
  PICTURE(controller_btn_item, "controller/ui_top_item_off")           \
  PICTURE(controller_btn_item_on, "controller/ui_top_item_on")         \
  PICTURE(controller_btn_menu, "controller/ui_top_menu_off")           \
  PICTURE(controller_btn_menu_on, "controller/ui_top_menu_on")         \
  PICTURE(controller_toggle_btn_close, "controller/tap_close")         \
  PICTURE(controller_toggle_btn_open, "controller/tap_open")           \
  PICTURE(btn_achievement, "controller/btn_achievement")               \
  PICTURE(btn_achievement_select, "controller/btn_achievement_select") \
  PICTURE(btn_skill, "controller/btn_skill")                           \
  PICTURE(btn_skill_select, "controller/btn_skill_select")             \
  PICTURE(passive_buff_arrow, "controller/arrow")                      \
  PICTURE(passive_buff_arrow_on, "controller/arrow_on")                \
  PICTURE(passive_buff_complete, "controller/lvup_on")                 \
  PICTURE(passive_buff_challenge, "controller/lvup_off")               \
  PICTURE(buy_btn, "btn/button_1_on")                                  \
  PICTURE(buy_btn_disabled, "btn/button_1_off")                        \
  PICTURE(shop_btn, "btn/button_2_on")                                 \
  PICTURE(btn_shop_item, "btn/button_3_on")                            \
  PICTURE(btn_type4, "btn/button_4_on")                                \
  PICTURE(btn_close, "btn/btn_close")                                  \
  PICTURE(btn_retry, "btn/btn_retry")                                  \
  PICTURE(achieved, "achieved")                                        \
  PICTURE(sale_tag, "tag")                                             \
  PICTURE(sale_line, "line")                                           \
  PICTURE(ad, "ad")                                                    \
  PICTURE(shadow_l, "shadow/shadow_l")                                 \
  PICTURE(shadow_m, "shadow/shadow_m")                                 \
  PICTURE(shadow_s, "shadow/shadow_s")                                 \
  PICTURE(shadow_xs, "shadow/shadow_xs")

// Turns the row `PICTURE(key, "stat/key")` into `inline constexpr char key[] = "stat/key";`. The
// semicolon has to be part of the macro, because the rows have nothing between them. The macro is
// undefined after use, since the second expansion needs another definition under the same name.
#define QM_PICTURE(name, path) inline constexpr char name[] = path;
// Declares the constants for the whole list. A misspelt identifier in calling code fails to
// compile, while a misspelt path in a row still compiles.
QM_INGAME_PICTURES(QM_PICTURE)
#undef QM_PICTURE

/// Every picture named above.
#define QM_PICTURE(name, path) path,
inline constexpr std::string_view ALL[] = {QM_INGAME_PICTURES(QM_PICTURE)};
#undef QM_PICTURE
#undef QM_INGAME_PICTURES

}  // namespace qm::embed_image_ingame_name
