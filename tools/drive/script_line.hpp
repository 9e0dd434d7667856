#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/geometry.hpp"

namespace qm::drive {

/// Hands out the words of one line. Each call throws `std::runtime_error` when what it wants is not there.
class script_line {
 public:
  explicit script_line(std::string_view text);

  /// Empty lines and those that begin with "#" hold no command.
  bool is_blank() const { return rest_.empty() || rest_.front() == '#'; }

  bool has_more() const { return !rest_.empty(); }

  std::string_view word();
  double number();
  int id();
  double seconds();
  point position();
  /// All that is left, spaces included, with "\n" for a line break.
  std::string text();
  void expect_end() const;

 private:
  std::string_view rest_;
};

}  // namespace qm::drive
