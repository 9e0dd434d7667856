/*
 * Builds the menu from a table of entry types and a flag for each that tells whether this build or
 * device has it. The type travels as the row's record number, and the row turns it back into an
 * entry whenever it draws or is clicked, so texts and switches follow the current options and
 * language. Ordinary entries carry an action to run. Those that pay gold for a video carry an ad
 * kind instead, and their button counts down until the next video is due.
 */
#include "game/stages/game/game_ui/tab_menu/tab_menu.hpp"

#include "game/conf.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/leaderboard/leaderboard_manager.hpp"
#include "game/logic/menu/menu_enum.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/logic/save_to_file/save_to_file.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/stages/game/game_ui/tab_row.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"

namespace qm::stages::game::game_ui {
namespace {

using namespace lang_enum;
using logic::game::game_manager;
using logic::game::save_data;
using logic::reward::reward_manager;

constexpr double TXT_NORMAL_SIZE = ui::btn_list_item::CAPTION_SIZE;
constexpr double TXT_RESTORE_SIZE = 20;

/// What a row says as things stand, and what its button does.
struct menu_entry {
  // Most entries are filled by position, so the order of these fields matters to entry_of() and
  // switch_entry().
  text_key title;
  std::string description;
  text_key caption = TXT_GO;
  ui::callback action;
  double caption_size = TXT_NORMAL_SIZE;
  /// Set on the rows that give gold for a video, in place of an action.
  std::optional<game_enum::ad_kind> ad;
};

menu_entry switch_entry(text_key title, text_key status, bool is_on, ui::callback toggle) {
  // The description tells the present state and the caption the one a click leads to: while the
  // music is on, the button says off.
  return {title, text_of(status, {text_of(is_on ? TXT_ON : TXT_OFF)}), is_on ? TXT_OFF : TXT_ON, std::move(toggle)};
}

ui::callback opener_of(popup_enums id) {
  return [id] { ui::popup::gpu::popup_manager::getInstance().show(id); };
}

void show_ranking() {
  using namespace logic::leaderboard;
  leaderboard_manager::getInstance().dispatch_show(leaderboard_enum::ID_STAGE_LV());
}

menu_entry entry_of(menu_enum type) {
  // The toggles below capture this by reference. It refers to the singleton and not to a local
  // object, so they still work after the function has returned.
  auto& options = save_data::getInstance();
  const auto& languages = lang_manager::getInstance();
  switch (type) {
    case menu_enum::TYPE_BGM:
      return switch_entry(TXT_BGM, TXT_BGM_STATUS, options.use_bgm(), [&options] { options.toggle_bgm(); });
    case menu_enum::TYPE_FX:
      return switch_entry(TXT_FX, TXT_FX_STATUS, options.use_fx(), [&options] { options.toggle_fx(); });
    case menu_enum::TYPE_LANGUAGE:
      return {TXT_LANG_SELECT, text_of(TXT_LANG_CURRENT, {languages.str_lang(languages.lang_type())}), TXT_CHANGE,
              opener_of(popup_enums::POPUP_SELECT_LANGUAGE)};
    case menu_enum::TYPE_FREE_GOLD:
      // The action stays empty here, so whoever handles a click has to look at the ad kind first.
      return {.title = TXT_FREE_GOLD, .description = text_of(TXT_FREE_GOLD_DESC), .ad = game_enum::AD_TYPE_UNITY_ADS};
    case menu_enum::TYPE_FREE_GOLD2:
      return {.title = TXT_FREE_GOLD2, .description = text_of(TXT_FREE_GOLD_DESC2), .ad = game_enum::AD_TYPE_ADCOLONY};
    case menu_enum::TYPE_PLAY_LOG:
      return {TXT_PLAY_LOG, text_of(TXT_PLAY_LOG_DESC), TXT_VIEW, opener_of(popup_enums::POPUP_PLAY_LOG)};
    case menu_enum::TYPE_RANKING:
      return {TXT_RANK, text_of(enums::is_ios() ? TXT_RANK_DESC_IOS : TXT_RANK_DESC_ANDROID), TXT_GO, show_ranking};
    case menu_enum::TYPE_SAVE:
      return {TXT_SAVE_TITLE, text_of(TXT_SAVE_DESC), TXT_SAVE, [] { save_to_file::getInstance().save(); }};
    case menu_enum::TYPE_LOAD:
      return {TXT_LOAD_TITLE, text_of(TXT_LOAD_DESC), TXT_LOAD, [] { save_to_file::getInstance().load(); }};
    case menu_enum::TYPE_FLY_SWATTER_RESTORE:
      // The last value gives this caption a smaller size than the default of the other entries.
      return {TXT_FLY_SWATTER_RESTORE_TITLE, text_of(TXT_FLY_SWATTER_RESTORE_DESC), TXT_RESTORE,
              [] { logic::shop::shop_manager::getInstance().dispatch_restore(); }, TXT_RESTORE_SIZE};
    case menu_enum::TYPE_ANOTHER_GAMES:
      return {TXT_VIEW_ANOTHER_GAME, text_of(TXT_VIEW_ANOTHER_GAME), TXT_GO,
              [] { game_manager::getInstance().show_webpage(settings::URL_KORAVEL_GAMES); }};
  }
  // Reached only by a value without a case. Each type that rebuild() lists returns above.
  return {};
}

class menu_row : public paper_row {
 public:
  explicit menu_row(const tab_panel& panel) : paper_row(panel, {.has_icon = false}) {}

 private:
  // The reverse of the cast in rebuild(), which stores the type as a plain number.
  menu_entry entry() const { return entry_of(static_cast<menu_enum>(record())); }

  void draw_info() override {
    const menu_entry shown = entry();
    set_texts(text_of(shown.title), shown.description);
  }

  void draw_button() override {
    const menu_entry shown = entry();
    if (!shown.ad) return btn_->set_caption(text_of(shown.caption), shown.caption_size);

    const double now = game_manager::getInstance().current_date_sec();
    // With 90 seconds to go the button shows the time and nothing more is drawn. With less than
    // one second left the call answers false and the offer follows. The empty caption lets the
    // time stand alone.
    if (count_down(save_data::getInstance().ad_cooltime_end_sec(*shown.ad) - now, "")) return;
    // Kept in the row, so that the click can test the very sum that the button offered.
    reward_gold_ = reward_manager::getInstance().calc_ad_reward();
    btn_->set_price(text_of(shown.caption), {logic::shop::shop_enum::PAY_TYPE_GOLD, reward_gold_},
                    {.size = shown.caption_size});
  }

  void on_click() override {
    const menu_entry chosen = entry();
    // This has to precede the action, which is empty for such entries.
    if (chosen.ad) return ask_for_video(*chosen.ad);
    // The click comes first, so that switching the effects off is still heard.
    play_button_sound();
    chosen.action();
    // Redraws at once, so that a switch shows its new state and the opposite caption.
    refresh();
  }

  /// The button stays disabled until it is next drawn, which the payout brings about.
  void ask_for_video(game_enum::ad_kind kind) {
    sound_manager::getInstance().play_effect(sound_enum::SOUND_ITEM_USE);
    // Below one gold there is nothing to pay out, so no video is asked for and the button stays
    // enabled. This also covers the initial 0, before an offer has been drawn.
    if (reward_gold_ < 1) return;
    // Disabled before the request goes out, so that a second press cannot ask for another video
    // meanwhile.
    btn_->set_enabled(false);
    // Browsers and debug builds pay for a look at the publisher's games; phones, the portal that has videos and the
    // desktop's release play a video.
    const bool shows_more_games = (conf::is_web() || conf::is_debug()) && !conf::is_mobile() && !conf::is_newground();
    if (shows_more_games) return reward_manager::getInstance().show_more_games_popup(true, kind);
    reward_manager::getInstance().dispatch_show_ad(true, kind, game_enum::AD_REWARD_GOLD);
  }

  double reward_gold_ = 0;
};

}  // namespace

void tab_menu::hide() {
  // fill() restores the offset it finds, so the rows must be reset here for the menu to open at
  // the top next time.
  rows().reset();
  tab_panel::hide();
}

connections tab_menu::listen() {
  // Of the entries, only those with a video change by themselves. The others are redrawn after a
  // click or a change of language.
  return {game_manager::getInstance().on(game_enum::EVENT_REFRESH_AD_COOLTIME, [this] { refresh_list_btn(); })};
}

void tab_menu::rebuild() {
  // The order here is the order on the screen. The flag tells whether the entry is listed: saving
  // and loading to a file, for instance, are left out on mobile.
  const std::pair<menu_enum, bool> menu[] = {
      {menu_enum::TYPE_BGM, true},
      {menu_enum::TYPE_FX, true},
      {menu_enum::TYPE_FREE_GOLD, !conf::is_kongregate()},
      {menu_enum::TYPE_LANGUAGE, true},
      {menu_enum::TYPE_PLAY_LOG, true},
      {menu_enum::TYPE_RANKING, !conf::is_web()},
      {menu_enum::TYPE_SAVE, !conf::is_mobile()},
      {menu_enum::TYPE_LOAD, !conf::is_mobile()},
      {menu_enum::TYPE_FLY_SWATTER_RESTORE, enums::is_ios()},
      {menu_enum::TYPE_ANOTHER_GAMES, true},
  };
  std::vector<int> listed;
  for (const auto& [type, is_listed] : menu) {
    if (is_listed) listed.push_back(static_cast<int>(type));
  }
  fill<menu_row>(listed);
}

}  // namespace qm::stages::game::game_ui
