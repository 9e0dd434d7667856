/*
 * Shared codes and limits of the levelup code; the enum values are compared with numbers from the
 * data table, so their order matters.
 */
#pragma once

namespace qm::logic::levelup::levelup_enum {

enum buff_type : int { BUFF_TYPE_TOUCH_DAMAGE, BUFF_TYPE_DPS };
enum passive_effect_type : int { PASSIVE_EFFECT_TYPE_DAMAGE, PASSIVE_EFFECT_TYPE_GOLD };

inline constexpr int HERO_INDEX = 0;
inline constexpr int MAX_LEVEL = 5000;

}  // namespace qm::logic::levelup::levelup_enum
