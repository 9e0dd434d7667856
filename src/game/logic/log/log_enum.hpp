/*
 * Fixed words for categories, actions, money types, event types, event details and money usages,
 * each a string_view over a literal and so valid for the whole run. The groups share one type, and
 * the functions of log.hpp take plain string_views, so the compiler does not notice a word from
 * the wrong group. Several groups also spell the same word, which means a text alone does not tell
 * which constant it came from.
 */
#pragma once

#include <string_view>

/// The words of the money log.
namespace qm::logic::log_enum {

// The same text as EVENT_TYPE_BUY and EVENT_DETAIL_REVIVAL_BUY; changing one leaves the other two
// as they are.
inline constexpr std::string_view CATEGORY_BUY = "buy";
inline constexpr std::string_view ACTION_GOLD = "gold";
// This action and the next are written with a space, unlike "heart_slot" among the details, so the
// two spellings do not compare equal.
inline constexpr std::string_view ACTION_HEART_MAX = "heart max";
inline constexpr std::string_view ACTION_HEART_SLOT = "heart slot";

// Digits kept as text, with ruby before gold. They do not follow reward_enum, where gold is 0 and
// ruby is 2, so a reward type turned into text is no money type.
inline constexpr std::string_view MONEY_TYPE_RUBY = "0";
inline constexpr std::string_view MONEY_TYPE_GOLD = "1";

inline constexpr std::string_view EVENT_TYPE_STAGE = "stage";
inline constexpr std::string_view EVENT_TYPE_ITEM = "item";
inline constexpr std::string_view EVENT_TYPE_REVIVAL = "revival";
inline constexpr std::string_view EVENT_TYPE_BUY = "buy";

// By their names, details belong to the event type in the middle: STAGE, ITEM, REVIVAL or BUY. The
// text alone is not enough, since "gold" is a detail of both STAGE and BUY.
inline constexpr std::string_view EVENT_DETAIL_STAGE_RESULT = "result";
inline constexpr std::string_view EVENT_DETAIL_STAGE_EXP = "exp";
inline constexpr std::string_view EVENT_DETAIL_STAGE_GOLD = "gold";
inline constexpr std::string_view EVENT_DETAIL_STAGE_PASS = "pass";
inline constexpr std::string_view EVENT_DETAIL_STAGE_HELP = "help";
inline constexpr std::string_view EVENT_DETAIL_ITEM_USE = "use";
inline constexpr std::string_view EVENT_DETAIL_REVIVAL_BUY = "buy";
inline constexpr std::string_view EVENT_DETAIL_BUY_HEART = "heart";
inline constexpr std::string_view EVENT_DETAIL_BUY_HEART_SLOT = "heart_slot";
inline constexpr std::string_view EVENT_DETAIL_BUY_GOLD = "gold";
inline constexpr std::string_view EVENT_DETAIL_BUY_ITEM = "item";
inline constexpr std::string_view EVENT_DETAIL_BUY_DRESS = "dress";
inline constexpr std::string_view EVENT_DETAIL_BUY_CARD = "card";
inline constexpr std::string_view EVENT_DETAIL_BUY_RANDOM_BOX = "random_box";
inline constexpr std::string_view EVENT_DETAIL_BUY_CARD_REINFORCE = "card_reinforce";
inline constexpr std::string_view EVENT_DETAIL_BUY_CARD_COMPOSE = "card_compose";

// An ordinary word and not an empty text, so a test for emptiness does not find it.
inline constexpr std::string_view MONEY_USAGE_NONE = "undefined";
inline constexpr std::string_view MONEY_USAGE_PLAY_GAME = "play_game";
inline constexpr std::string_view MONEY_USAGE_BUY_GOLD = "buy_gold";
inline constexpr std::string_view MONEY_USAGE_BUY_RUBY = "buy_ruby";
inline constexpr std::string_view MONEY_USAGE_BUY_HEART_SLOT = "buy_heart_slot";
inline constexpr std::string_view MONEY_USAGE_BUY_HEART = "buy_heart";
inline constexpr std::string_view MONEY_USAGE_BUY_ITEM = "buy_item";
inline constexpr std::string_view MONEY_USAGE_LEVELUP = "levelup";
inline constexpr std::string_view MONEY_USAGE_REVIVAL = "revival";
inline constexpr std::string_view MONEY_USAGE_BUY_DRESS = "buy_dress";
// The four card picks leave "pick" out of their texts, and CONTINUITY shrinks to "_c".
inline constexpr std::string_view MONEY_USAGE_PICK_CARD_NORMAL = "card_normal";
inline constexpr std::string_view MONEY_USAGE_PICK_CARD_RARE = "card_rare";
inline constexpr std::string_view MONEY_USAGE_PICK_CARD_NORMAL_CONTINUITY = "card_normal_c";
inline constexpr std::string_view MONEY_USAGE_PICK_CARD_RARE_CONTINUITY = "card_rare_c";
inline constexpr std::string_view MONEY_USAGE_SURVIVAL_BUY_LEVEL = "survival_buy_level";
inline constexpr std::string_view MONEY_USAGE_INVITE = "invite";
inline constexpr std::string_view MONEY_USAGE_UNLOCK_WORLD = "unlock_world";
inline constexpr std::string_view MONEY_USAGE_ACTION_REWARD = "action_reward";
inline constexpr std::string_view MONEY_USAGE_TAKE_MSG = "take_msg";
inline constexpr std::string_view MONEY_USAGE_WRITE_REVIEW = "write_review";
inline constexpr std::string_view MONEY_USAGE_RANDOM_BOX_PICK = "random_box_pick";
inline constexpr std::string_view MONEY_USAGE_RANDOM_BOX_PICK_AGAIN = "random_box_pick_again";
// The text turns the name round, "buy_stage" for STAGE_BUY, as "help_stage" does for STAGE_HELP
// below.
inline constexpr std::string_view MONEY_USAGE_STAGE_BUY = "buy_stage";
inline constexpr std::string_view MONEY_USAGE_CARD_REINFORCE = "card_reinforce";
inline constexpr std::string_view MONEY_USAGE_CARD_COMPOSE = "card_compose";
inline constexpr std::string_view MONEY_USAGE_TICKET_SHOP = "ticket_shop";
inline constexpr std::string_view MONEY_USAGE_STAGE_HELP = "help_stage";

}  // namespace qm::logic::log_enum
