#pragma once

#include "game/common_lib/stage/stage_abstract.hpp"
#include "game/stages/game/effect/skeleton_effect.hpp"
#include "game/stages/test/monster_test.hpp"

namespace qm::stages {

/// A tool for looking at every monster's animations and placement. Nothing in the game leads here, and it needs the
/// tables to be loaded.
class stage_test : public stage_abstract {
 public:
  void show() override;
  void hide() override;

 private:
  void init() override;
  void build(const texture& background);

  void make_monster(int index);
  void release_monster();
  void appear();
  void hit(bool on_left);
  void kill();
  void fade_out_monster();

  ptr<monster_test> monster_;
  ptr<game::skeleton_effect> effects_;
  int monster_index_ = -1;
  connection loading_;
  connections listening_;
  connection monster_died_;
};

}  // namespace qm::stages
