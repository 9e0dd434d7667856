/*
 * Shows three balances of the wallet, each in a counter that slides to a new amount. `reset`
 * copies the amounts over at once, while `show` subscribes to the wallet's events and `hide` drops
 * the subscriptions. Each event reads the balance afresh and hands it to the counter, which writes
 * the text through its callback.
 */
#include "game/stages/game/game_ui/stat/stat.hpp"

#include "game/logic/user/user_data.hpp"
#include "game/ui/common/info_cost.hpp"

namespace qm::stages::game::game_ui {

using logic::user::user_data;

goods_counter::goods_counter(std::string_view icon, point position, const rect& text_box, std::uint32_t color) {
  set_position(position.x, position.y);
  ui::init_img(*this, icon);
  txt_ = ui::init_caption(*this, text_box, 19, color);
  txt_->set_align(h_align::left, v_align::center);
  count_.set_callback([this](double amount) { write(amount); });
}

void goods_counter::reset(double amount) {
  count_.reset(amount);
  write(amount);
}

// The steps of a slide and a plain `reset` both end here, so they share one format.
void goods_counter::write(double amount) { ui::write(*txt_, ui::amount_text(user_data::spendable(amount))); }

stat::stat()
    : background_(add<image>(ingame_texture(ui::art::stat_bg))),
      gold_(add<goods_counter>(ui::art::gold_b, point{15, 7}, rect{48, 3, 89, 27}, 0xFAC949)),
      key_(add<goods_counter>(ui::art::key_b, point{329, 5}, rect{43, 5, 73, 27}, 0xC8CDED)),
      ruby_(add<goods_counter>(ui::art::ruby_b, point{185, 7}, rect{49, 3, 89, 27}, 0x7AC2FC)) {
  touchable = false;
}

void stat::reset() {
  const auto& wallet = user_data::getInstance();
  gold_->reset(wallet.gold());
  key_->reset(wallet.key());
  ruby_->reset(wallet.ruby());
}

// This only starts listening and writes no amount; `reset` is what brings in the present balances.
// A second call replaces the subscriptions of the first.
void stat::show() {
  ui_sprite::show();
  auto& wallet = user_data::getInstance();
  listening_ = {wallet.on(user_data::EVENT_REFRESH_GOLD, [this, &wallet] { gold_->set_value(wallet.gold()); }),
                wallet.on(user_data::EVENT_REFRESH_KEY, [this, &wallet] { key_->set_value(wallet.key()); }),
                wallet.on(user_data::EVENT_REFRESH_RUBY, [this, &wallet] { ruby_->set_value(wallet.ruby()); })};
}

void stat::hide() {
  ui_sprite::hide();
  listening_.clear();
}

}  // namespace qm::stages::game::game_ui
