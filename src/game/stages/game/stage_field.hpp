#pragma once

#include "engine/display/text_field.hpp"
#include "game/common_lib/stage/stage_abstract.hpp"
#include "game/logic/util/timeout_obj.hpp"
#include "game/stages/game/brain.hpp"
#include "game/stages/game/game_ui/hud/hud_owner.hpp"

namespace qm::obj {
struct kill;
class monster_list;
class reward_list;
class touch_obj_list;
}  // namespace qm::obj

namespace qm::stages::game {

class bg_scene;
class effect_scene;
class scene;
class ui_scene;

/// The screen on which the game is played. It builds all that it shows when it is entered and destroys it when it is
/// left, so every entry begins the saved stage afresh.
class stage_field : public stage_abstract, public game_ui::hud_owner {
 public:
  void show() override;
  void hide() override;

  game::brain& brain() { return brain_; }
  game::game_data& game_data() { return brain_.data; }
  qm::state_machine<stage_field>& state_machine() { return brain_.machine; }
  bool is_pause() const { return brain_.data.is_pause; }
  void set_pause(bool is_paused) override { brain_.data.is_pause = is_paused; }
  bool is_special_boss_phase() const override { return brain_.data.is_special_boss_phase(); }

  /// The objects below exist only while this is true.
  bool is_built() const { return scene_ != nullptr; }
  game::ui_scene& ui_scene() { return *ui_scene_; }
  game::bg_scene& bg_scene() { return *bg_scene_; }
  game::effect_scene& effect_scene() { return *effect_scene_; }
  obj::monster_list& monster_list() { return *monster_list_; }
  obj::touch_obj_list& touch_obj_list() { return *touch_obj_list_; }
  obj::reward_list& reward_list() { return *reward_list_; }

  // The steps and blows that the states are made of.
  void update_game(double elapsed);
  void update_touch_obj(double elapsed);
  void dps_attack();
  void refresh_monster_info();
  void play_bgm();
  /// False while the stage's map is still being loaded.
  bool set_bg(int stage);
  /// Leaves the field, so nothing of it may be touched afterwards.
  void show_ending();

 private:
  void init() override;
  void build();
  void update();

  void start_game();
  /// False when there is no stage left, and the field has given way to the ending.
  bool reset();

  // In field_events.cpp.
  void listen();
  connections listen_to_game();
  connections listen_to_hud();
  connections listen_to_rules();
  connections listen_to_battle();
  void restart(bool at_once);
  void restart_run();
  void retry_big_boss();
  void refresh_item(int index);
  void refresh_lang();
  void make_reward(const obj::kill& done);
  void reward_catch(point place);

  game::brain brain_{*this};
  ptr<game::scene> scene_;
  ptr<game::bg_scene> bg_scene_;
  ptr<obj::monster_list> monster_list_;
  ptr<obj::touch_obj_list> touch_obj_list_;
  ptr<game::ui_scene> ui_scene_;
  ptr<game::effect_scene> effect_scene_;
  ptr<obj::reward_list> reward_list_;
  ptr<text_field> txt_debug_;
  timeout_obj timeout_obj_;
  connections listening_;
};

}  // namespace qm::stages::game
