#pragma once

#include "game/common_lib/layer/layer_manager.hpp"
#include "game/logic/enums.hpp"
#include "game/stages/game/scene/ui_scene.hpp"
#include "host/common/visible_texts.hpp"
#include "scenarios/field_scenario.hpp"

namespace qm::test {

/// A player at the controller column.
class hud_scenario : public field_scenario {
 protected:
  /// Far enough for nothing to die, so that only purchases move the wallet.
  static constexpr int QUIET_STAGE = 996;

  static constexpr point TAB_HEROES{60, 36}, TAB_BUFFS{178, 36}, TAB_ITEMS{298, 36}, TAB_MENU{418, 36};
  static constexpr point SKILLS{490, 104}, ACHIEVEMENTS{490, 194}, CLOSE_COLUMN{485, 274}, OPEN_COLUMN{20, 274};

  using field_scenario::field_scenario;

  static stages::game::ui_scene& hud() { return field().ui_scene(); }
  static rect in_units(const rect& pixels) {
    return layer_manager::getInstance().root().global_transform().inverse().apply(pixels);
  }

  void tap(point place) { host.tap(host.to_pixels(place)); }
  /// Too slowly to fling.
  void drag(point from, double down) { host.drag(host.to_pixels(from), host.to_pixels({from.x, from.y + down}), 0.45); }

  /// The texts of a widget that are drawn, in order.
  static std::vector<std::string> texts_of(const display_object& widget) {
    std::vector<std::string> texts;
    for (const visible_text& each : visible_texts()) {
      if (each.field->is_within(widget)) texts.push_back(each.field->text());
    }
    return texts;
  }

  /// Scrolls a panel, from its top, until the whole of the row with a text that begins so is in view.
  const display_object& find_row(stages::game::game_ui::tab_panel& panel, const std::string& title) {
    const auto in_view = [&]() -> const display_object* {
      for (const ui::list_item* row : panel.rows().attached_rows()) {
        const rect place = in_units(row->global_bounds());
        if (place.y < panel.y - 1 || place.bottom() > enums::HEIGHT() + 3) continue;
        for (const std::string& text : texts_of(*row)) {
          if (text.starts_with(title)) return row;
        }
      }
      return nullptr;
    };
    if (!in_view()) panel.rows().scroll_to(0);
    for (int stroke = 0; !in_view(); ++stroke) {
      if (stroke == 100) throw std::runtime_error("no row reads " + title);
      drag({200, 400}, -150);
    }
    return *in_view();
  }

  static point button_of(const display_object& row) { return {384, in_units(row.global_bounds()).y + 55}; }

  /// Notes every dispatch of an event.
  template <class Payload>
  std::vector<Payload>& record(event_dispatcher& source, event<Payload> name) {
    const auto heard = std::make_shared<std::vector<Payload>>();
    recordings_.push_back(source.on(name, [heard](const Payload& payload) { heard->push_back(payload); }));
    return *heard;
  }

 private:
  connections recordings_;
};

}  // namespace qm::test
