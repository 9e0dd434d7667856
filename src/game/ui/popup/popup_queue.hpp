#pragma once

#include <deque>
#include <optional>

#include "engine/runtime/singleton.hpp"
#include "game/logic/game/popup_enums.hpp"

namespace qm::ui::popup {

struct popup_queue_data {
  enum kind {
    TYPE_LEVEL_UP,
    TYPE_COMMON_POPUP,
    TYPE_DRESS_COMPLETE_CHALLENGE,
    TYPE_OVERTAKE,
    TYPE_CHAPTER_CLEAR,
    TYPE_SURVIVAL_SET_LEAGUE,
  };

  kind type;
  popup_arg obj;
};

/// Notices that wait for their turn. None of the kinds has a popup in this game, so a notice's turn ends it.
class popup_queue : public singleton<popup_queue> {
 public:
  void push(popup_queue_data::kind type, popup_arg obj = {}) { waiting_.push_back({type, std::move(obj)}); }
  /// Takes out the notice whose turn it is. A completed challenge lets the one behind it go first.
  std::optional<popup_queue_data> pop();
  void reset() { waiting_.clear(); }

 private:
  friend singleton;
  popup_queue() = default;

  std::deque<popup_queue_data> waiting_;
};

}  // namespace qm::ui::popup
