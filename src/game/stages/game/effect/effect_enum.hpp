/*
 * Gives the ids by which a caller tells an effect layer what to show.
 */
#pragma once

namespace qm::stages::game {

enum class effect_enum : unsigned {
  TYPE_THUNDER,
  TYPE_DICE,
  TYPE_SURPRISE,
  TYPE_EXPLOSION,
  // Value 4 is skipped, so the ids from here run from 5 to 14.
  TYPE_COIN_PARTICLE = 5,
  TYPE_ATTACK_SWORD,
  TYPE_DEAD,
  TYPE_SHIELD,
  TYPE_CRITICAL,
  TYPE_DAMAGE_STRING,
  TYPE_TOUCH_ATTACK,
  TYPE_LEVELUP,
  TYPE_TOUCH_ATTACK_CRITICAL,
  TYPE_TOUCH_ATTACK_FLY,
};

}  // namespace qm::stages::game
