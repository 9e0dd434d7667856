#pragma once

namespace qm::logic::buff::buff_enum {

enum buff_index : int {
  TYPE_REBIRTH,  // the row that opens the resurrection popup; it has no levels
  TYPE_1,        // chance of a critical hit
  TYPE_2,        // chance of the gold box
  TYPE_3,        // time against a big boss
  TYPE_4,        // share of the DPS that a tap deals
  TYPE_5,        // damage of a critical hit
};

/// -1 is no cap.
inline constexpr double MAX_VALUE_TYPE_1 = 52;
inline constexpr double MAX_VALUE_TYPE_2 = -1;
inline constexpr double MAX_VALUE_TYPE_3 = -1;
inline constexpr double MAX_VALUE_TYPE_4 = -1;
inline constexpr double MAX_VALUE_TYPE_5 = -1;

inline constexpr int MAX_LEVEL_TYPE_1 = 500;
inline constexpr int MAX_LEVEL_TYPE_2 = 2000;
inline constexpr int MAX_LEVEL_TYPE_3 = 500;
inline constexpr int MAX_LEVEL_TYPE_4 = 4000;
inline constexpr int MAX_LEVEL_TYPE_5 = 2000;

}  // namespace qm::logic::buff::buff_enum
