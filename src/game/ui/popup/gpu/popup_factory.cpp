/*
 * Turns a popup id into a new object of the matching class. The constructors take no arguments:
 * the popup comes out hidden and without pictures, and its argument follows through `show`.
 * `popup_manager::show` calls this when no popup of the id is live, keeps the result and puts it
 * on a layer, which starts the loading.
 */
#include "game/ui/popup/gpu/popup_factory.hpp"

#include "game/ui/popups/common_confirm/common_confirm.hpp"
#include "game/ui/popups/common_popup/common_popup.hpp"
#include "game/ui/popups/digit_help/digit_help.hpp"
#include "game/ui/popups/dragon_heart/dragon_heart.hpp"
#include "game/ui/popups/earn_gold/earn_gold.hpp"
#include "game/ui/popups/exit_game/exit_game.hpp"
#include "game/ui/popups/info_mercenary/info_mercenary.hpp"
#include "game/ui/popups/more_games/more_games.hpp"
#include "game/ui/popups/multi_levelup/multi_levelup.hpp"
#include "game/ui/popups/play_log/play_log.hpp"
#include "game/ui/popups/rebirth/rebirth.hpp"
#include "game/ui/popups/receipt/receipt.hpp"
#include "game/ui/popups/review/review.hpp"
#include "game/ui/popups/select_language/select_language.hpp"
#include "game/ui/popups/shop/shop.hpp"

namespace qm::ui::popup::gpu::popup_factory {

// A new id needs a case here, and one in `layer_of` as well unless it belongs on LAYER_POPUP, the
// default there. Each call with a known id makes another object; that at most one per id is live
// rests on the manager looking in its map first.
ptr<popup> make_popup(popup_enums id) {
  switch (id) {
    case popup_enums::POPUP_COMMON: return std::make_shared<popups::common_popup>();
    case popup_enums::POPUP_COMMON_CONFIRM: return std::make_shared<popups::common_confirm>();
    case popup_enums::POPUP_REBIRTH: return std::make_shared<popups::rebirth>();
    case popup_enums::POPUP_SHOP: return std::make_shared<popups::shop>();
    case popup_enums::POPUP_INFO_MERCENARY: return std::make_shared<popups::info_mercenary>();
    case popup_enums::POPUP_MORE_GAMES: return std::make_shared<popups::more_games>();
    case popup_enums::POPUP_MULTI_LEVELUP: return std::make_shared<popups::multi_levelup>();
    case popup_enums::POPUP_DIGIT_HELP: return std::make_shared<popups::digit_help>();
    case popup_enums::POPUP_EARN_GOLD: return std::make_shared<popups::earn_gold>();
    case popup_enums::POPUP_PLAY_LOG: return std::make_shared<popups::play_log>();
    case popup_enums::POPUP_DRAGON_HEART: return std::make_shared<popups::dragon_heart>();
    case popup_enums::POPUP_BUY_COMPLETE: return std::make_shared<popups::buy_complete>();
    case popup_enums::POPUP_SHOW_AD_COMPLETE: return std::make_shared<popups::show_ad_complete>();
    case popup_enums::POPUP_TAKE_REWARD: return std::make_shared<popups::take_reward>();
    case popup_enums::POPUP_SELECT_LANGUAGE: return std::make_shared<popups::select_language>();
    case popup_enums::POPUP_EXIT_GAME: return std::make_shared<popups::exit_game>();
    case popup_enums::POPUP_REVIEW: return std::make_shared<popups::review>();
  }
  // Reached by a value without a case. As the switch has no `default`, compilers can warn of an
  // enumerator it leaves out. The manager answers false to this null before it touches `live_`.
  return nullptr;
}

}  // namespace qm::ui::popup::gpu::popup_factory
