/*
 * Pairs a kind of box with the data that it shows: a `popup_enums` value picks the box and a
 * `popup_arg` carries its argument. The variant starts as std::monostate, which fits a box that
 * needs no data. `common_popup_data` brings its own list of buttons, while `confirm_popup_arg` has
 * room for one button text and one callback.
 */
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace qm {

// These types do not tie a kind to its argument, so the caller has to pass the type noted beside
// the name.
enum class popup_enums : unsigned {
  POPUP_COMMON,          ///< common_popup_data
  POPUP_COMMON_CONFIRM,  ///< confirm_popup_arg
  POPUP_REBIRTH,
  POPUP_SHOP,
  POPUP_INFO_MERCENARY,  ///< mercenary_arg
  POPUP_MORE_GAMES,      ///< more_games_arg
  POPUP_MULTI_LEVELUP,   ///< mercenary_arg
  POPUP_DIGIT_HELP,
  POPUP_EARN_GOLD,  ///< gold_arg
  POPUP_PLAY_LOG,
  POPUP_DRAGON_HEART,      ///< mercenary_arg
  POPUP_BUY_COMPLETE,      ///< pay_value_arg
  POPUP_SHOW_AD_COMPLETE,  ///< ad_reward_arg
  POPUP_TAKE_REWARD,       ///< pay_value_arg
  POPUP_SELECT_LANGUAGE,
  POPUP_EXIT_GAME,
  POPUP_REVIEW,
};

struct common_popup_btn_data {
  enum kind { BTN_OK, BTN_CANCEL, BTN_CONFIRM };

  kind index = BTN_CONFIRM;
  /// Runs as the box closes; may be empty.
  std::function<void()> callback = {};
};

struct common_popup_data {
  /// Empty for a box without a title.
  std::string str_title;
  std::string desc;
  std::vector<common_popup_btn_data> btn_data_vec;

  /// Null past the last button.
  const common_popup_btn_data* get_btn_data(std::size_t i) const {
    // The pointer leads into the vector, so it may dangle once buttons are added or removed. With
    // two buttons, 0 and 1 give a pointer and 2 gives null.
    return i < btn_data_vec.size() ? &btn_data_vec[i] : nullptr;
  }
};

struct confirm_popup_arg {
  std::string btn_str;
  std::string desc;
  std::function<void()> callback;
};

struct mercenary_arg {
  int index = -1;
};

struct gold_arg {
  double gold = 0;
};

struct pay_value_arg {
  int pay_type = 0;
  double value = 0;
};

struct ad_reward_arg {
  double reward = 0;
  int ad_type = -1;
};

struct more_games_arg {
  bool is_show_close_btn = true;
  int ad_type = -1;
};

using popup_arg = std::variant<std::monostate, common_popup_data, confirm_popup_arg, mercenary_arg, gold_arg,
                               pay_value_arg, ad_reward_arg, more_games_arg>;

}  // namespace qm
