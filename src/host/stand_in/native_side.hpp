#pragma once

#include "engine/ports/native.hpp"

namespace qm::stand_in {

class sheet;

/// How the next purchase, restore or rewarded video turns out.
enum class answer {
  usual,
  /// It fails without showing a sheet.
  failure,
  /// As a failure, for the reason "empty".
  empty,
  /// Its statuses reach the game while that is in the background.
  in_background,
};

/// The native side of hosts that have no store, ad network or games service. It speaks the same calls and statuses as
/// a phone's, and its sheets say that they are a test. Make it before the runtime and keep it until that is gone.
class native_side : public native_port {
 public:
  /// `open_page` is handed http and https addresses only.
  explicit native_side(std::function<void(const std::string&)> open_page) : open_page_(std::move(open_page)) {}

  /// Calls that it has no use for, or whose arguments are of the wrong types, do nothing.
  std::optional<std::string> call(const std::string& name, const std::vector<native_value>& arguments) override;

  void set_next_answer(answer next) { next_answer_ = next; }

 private:
  void buy(const std::string& product_id);
  void restore();
  void show_rewarded_video();
  void play_video(bool is_rewarded, std::function<void(bool)> on_closed);
  void submit(const std::string& board_id, double value);
  void show_boards(const std::string& asked_id);

  void show(const std::shared_ptr<sheet>& shown, std::function<void(bool)> on_closed = {});
  answer take_next_answer() { return std::exchange(next_answer_, answer::usual); }
  /// In a later turn, as a phone does.
  void report(const char* code, std::vector<std::string> levels, answer manner);

  std::function<void(const std::string&)> open_page_;
  answer next_answer_ = answer::usual;
  std::weak_ptr<sheet> open_sheet_;
  connections timers_;
};

}  // namespace qm::stand_in
