/*
 * Builds the controls of the monster test stage: a scrolling list with a row for each record of
 * the monster table, and a strip of buttons at the top right. The controls act on no monster
 * themselves. A button dispatches its event and a row sends its monster's index through
 * select_monster(), and the owner of the controller listens for both. Rows in turn ask the
 * controller about the list's state, which it reads from list_.
 */
#include "game/stages/test/test_controller.hpp"

#include "game/logic/enums.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/obj/monster/data/local_data.hpp"
#include "game/ui/util/gpu/text_button.hpp"

namespace qm::stages {
namespace {

using monster_table = obj::monster::data::local_data;

constexpr double ROW_WIDTH = 446, ROW_HEIGHT = 121;
constexpr double BTN_WIDTH = 100;

ptr<ui::text_button> add_button(sprite& parent, const char* caption, ui::callback on_click, point place, bool bounces) {
  return ui::init_text_btn(parent, ingame_texture(embed_image_ingame_name::buy_btn), std::move(on_click),
                           {.x = place.x, .y = place.y, .caption = caption, .size = 30, .bounces = bounces});
}

// A row carries just an index as its record and looks the name up in the table at each refresh. It
// keeps a plain reference to the controller, which holds the list and so must outlive the rows.
class monster_row : public ui::list_item {
 public:
  explicit monster_row(test_controller& controller) : list_item(ROW_WIDTH, ROW_HEIGHT), controller_(controller) {
    ui::init_img(*this, embed_image_ingame_name::list_bg);
    name_ = ui::init_text(
        *this, {.box = {28, 20, 264, 80}, .size = 30, .valign = v_align::center, .shadow = ui::make_drop_shadow()});
    add_button(
        *this, "선택", [this] { select(); }, {300, 21}, true);
  }

  void refresh() override {
    // While the list moves this way the row keeps the text it has and skips the lookup.
    if (controller_.is_strong_auto_move()) return;
    ui::write(*name_, monster_table::getInstance().get_data_using_index(record())->name());
  }

 private:
  void select() {
    if (controller_.enable_click_list()) controller_.select_monster(record());
  }

  test_controller& controller_;
  ptr<text_field> name_;
};

}  // namespace

test_controller::test_controller() {
  init_list();
  init_buttons();
}

void test_controller::init_list() {
  std::vector<int> indexes;
  for (const auto& monster : monster_table::getInstance().data()) indexes.push_back(monster.index);
  list_ = add<ui::list_obj>(ROW_WIDTH, enums::HEIGHT() - game_enum::POPUP_Y, ui::list_layout{.slots = 7});
  // list_ must be assigned before the rows are made, since a row's refresh goes through the
  // controller to list_.
  list_->make_list(indexes, [this] { return std::make_shared<monster_row>(*this); });
  list_->show();
}

void test_controller::init_buttons() {
  constexpr std::pair<const char*, event<>> BUTTONS[] = {{"appear", EVENT_ANI_APPEAR},
                                                         {"Hit1", EVENT_ANI_LEFT_HIT},
                                                         {"Hit2", EVENT_ANI_RIGHT_HIT},
                                                         {"Dead", EVENT_DEAD_MONSTER}};
  // The strip ends at the right edge: four buttons of 100 start at the screen width less 400, and
  // each one moves left on by 100.
  double left = enums::WIDTH() - BTN_WIDTH * std::size(BUTTONS);
  for (const auto& [caption, sent] : BUTTONS) {
    // The handler takes its own copy of the event, because BUTTONS is a local array that is gone
    // when a click comes.
    add_button(
        *this, caption, [this, sent = sent] { dispatch(sent); }, {left, 0}, false)
        ->set_width(BTN_WIDTH);
    left += BTN_WIDTH;
  }
}

}  // namespace qm::stages
