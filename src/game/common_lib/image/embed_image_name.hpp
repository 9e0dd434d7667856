#pragma once

namespace qm::embed_image_name {

/// Plain white, to stretch and tint.
inline constexpr char bg_white[] = "bg_white";

}  // namespace qm::embed_image_name

/// The pictures of the shared atlas.
namespace qm::embed_image_ingame_name {

inline constexpr char gold[] = "stat/gold";
inline constexpr char gold_box[] = "stat/gold";
inline constexpr char gold_b[] = "stat/gold_b";
inline constexpr char ruby[] = "stat/ruby";
inline constexpr char ruby_b[] = "stat/ruby_b";
inline constexpr char key[] = "stat/key";
inline constexpr char key_b[] = "stat/key_b";
inline constexpr char kg_cash[] = "stat/kg_cash";
inline constexpr char icon_hand[] = "stat/hand";
inline constexpr char icon_hand_b[] = "stat/hand_b";
inline constexpr char icon_dps[] = "stat/dps";
inline constexpr char icon_dps_b[] = "stat/dps_b";
inline constexpr char stat_bg[] = "stat/gold_bg";
inline constexpr char stat_dmg_bg[] = "stat/dmg_bg";
inline constexpr char hp_gauge[] = "hp_gauge/hp_in";
inline constexpr char hp_gauge_bg[] = "hp_gauge/hp_out";
inline constexpr char timer[] = "timer";
inline constexpr char timer_red[] = "timer_red";
inline constexpr char ui_timeup[] = "timeup";
inline constexpr char enter_stage_bg[] = "enter_stage_bg";
inline constexpr char list_bg[] = "controller/paper";
inline constexpr char list_bg_b[] = "controller/paper01";
inline constexpr char list_bg_gold[] = "controller/paper_gold";
inline constexpr char controller_bg[] = "controller/ui_bot_back";
inline constexpr char controller_layer[] = "controller/ui_bot_front";
inline constexpr char controller_layer_btm[] = "controller/ui_bot_btm";
inline constexpr char controller_btn_lv_up[] = "controller/ui_top_lv_off";
inline constexpr char controller_btn_lv_up_on[] = "controller/ui_top_lv_on";
inline constexpr char controller_btn_buff[] = "controller/ui_top_buff_off";
inline constexpr char controller_btn_buff_on[] = "controller/ui_top_buff_on";
inline constexpr char controller_btn_item[] = "controller/ui_top_item_off";
inline constexpr char controller_btn_item_on[] = "controller/ui_top_item_on";
inline constexpr char controller_btn_menu[] = "controller/ui_top_menu_off";
inline constexpr char controller_btn_menu_on[] = "controller/ui_top_menu_on";
inline constexpr char controller_toggle_btn_close[] = "controller/tap_close";
inline constexpr char controller_toggle_btn_open[] = "controller/tap_open";
inline constexpr char btn_achievement[] = "controller/btn_achievement";
inline constexpr char btn_achievement_select[] = "controller/btn_achievement_select";
inline constexpr char btn_skill[] = "controller/btn_skill";
inline constexpr char btn_skill_select[] = "controller/btn_skill_select";
inline constexpr char passive_buff_arrow[] = "controller/arrow";
inline constexpr char passive_buff_arrow_on[] = "controller/arrow_on";
inline constexpr char passive_buff_complete[] = "controller/lvup_on";
inline constexpr char passive_buff_challenge[] = "controller/lvup_off";
inline constexpr char buy_btn[] = "btn/button_1_on";
inline constexpr char buy_btn_disabled[] = "btn/button_1_off";
inline constexpr char shop_btn[] = "btn/button_2_on";
inline constexpr char btn_shop_item[] = "btn/button_3_on";
inline constexpr char btn_type4[] = "btn/button_4_on";
inline constexpr char btn_close[] = "btn/btn_close";
inline constexpr char btn_retry[] = "btn/btn_retry";
inline constexpr char achieved[] = "achieved";
inline constexpr char sale_tag[] = "tag";
inline constexpr char sale_line[] = "line";
inline constexpr char ad[] = "ad";
inline constexpr char shadow_l[] = "shadow/shadow_l";
inline constexpr char shadow_m[] = "shadow/shadow_m";
inline constexpr char shadow_s[] = "shadow/shadow_s";
inline constexpr char shadow_xs[] = "shadow/shadow_xs";

}  // namespace qm::embed_image_ingame_name
