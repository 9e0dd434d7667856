#pragma once

#include <memory>

#include "game/common_lib/stage/stage_enum.hpp"
#include "game/logic/game/popup_enums.hpp"

namespace qm {

class stage_abstract;

/// All that the rules ask of the layers above them. The application installs the real one at start-up; this base shows
/// nothing and makes blank screens, so that the rules also run on their own.
class front_end {
 public:
  virtual ~front_end() = default;

  static front_end& get();
  static void install(std::shared_ptr<front_end> installed);

  virtual void show_popup(popup_enums /*id*/, popup_arg /*arg*/ = {}) {}
  virtual bool is_classic_popup_showing() const { return false; }
  virtual std::shared_ptr<stage_abstract> make_stage(stage_enum id);

  /// The message box, with one Confirm button.
  void show_message(std::string title, std::string text, std::function<void()> on_confirm = {});
  void show_error(std::string text) { show_message("Error", std::move(text)); }
};

}  // namespace qm
