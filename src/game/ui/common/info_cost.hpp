#pragma once

#include "game/ui/common/align_center_img_text.hpp"

namespace qm::ui {

/// An amount of one of the shop's pay types. Cash stands for the credits of a web portal.
struct price {
  int pay_type = 0;
  double amount = 0;
};

bool can_afford(const price& cost);
/// As big-number text: "12.3a".
std::string amount_text(double amount);

/// A price on a row's button: the currency's icon and the amount.
class info_cost : public align_center_img_text {
 public:
  info_cost(double left, double top);

  void set_info(const price& cost);
};

/// The damage that a purchase adds, behind the icon of its kind.
class info_buff : public align_center_img_text {
 public:
  info_buff(double left, double top);

  void set_info(int buff_type, double gain);
};

}  // namespace qm::ui
