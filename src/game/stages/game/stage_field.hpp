#pragma once

#include <optional>

#include "game/common_lib/stage/stage_abstract.hpp"
#include "game/logic/util/timeout_obj.hpp"
#include "game/stages/game/brain.hpp"
#include "game/stages/game/game_ui/hud/hud_owner.hpp"
#include "game/ui/util/gpu/util.hpp"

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
class touch_scene;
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
  bool is_built() const { return parts_.has_value(); }
  game::ui_scene& ui_scene() { return *parts_->ui_scene; }
  game::bg_scene& bg_scene() { return *parts_->bg_scene; }
  game::effect_scene& effect_scene() { return *parts_->effect_scene; }
  obj::monster_list& monster_list() { return *parts_->monster_list; }
  obj::touch_obj_list& touch_obj_list() { return *parts_->touch_obj_list; }
  obj::reward_list& reward_list() { return *parts_->reward_list; }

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
  /// What the field builds on entry, in the order of its members, and tears down on leaving, in the reverse order.
  struct parts {
    explicit parts(stage_field& field);
    ~parts();

    /// On while the field is left; the end of the game only lets go of the parts.
    ui::teardown leaving;
    ui::part<game::scene> scene;
    ui::part<game::bg_scene> bg_scene;
    ui::part<game::touch_scene> touch_scene;
    ui::part<game::ui_scene> ui_scene;
    ui::part<game::effect_scene> effect_scene;
    ui::part<obj::monster_list> monster_list;
    ui::part<obj::touch_obj_list> touch_obj_list;
    ui::part<obj::reward_list> reward_list;
    ui::part<text_field> txt_debug;
  };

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
  std::optional<parts> parts_;
  /// The build, and the restart after a lost fight.
  timeout_obj timeout_obj_;
  /// The prize of a caught bonus target, which a restart must not take away.
  timeout_obj prize_timeout_;
  connections listening_;
};

}  // namespace qm::stages::game
