/*
 * Numbers the languages and declares the keys under which the code asks for translated text. The
 * keys come from a single list macro that is expanded twice: first into one named constant per
 * key, then into the array `TEXT_KEYS`, which lets code walk through them all. A new key therefore
 * needs only one new entry in the list, and the constants and the array cannot drift apart. Both
 * the enum and the keys use the same odd names for two of the languages, so `LANG_DUTCH` goes with
 * `TXT_LANG_DUTCH`.
 */
#pragma once

#include <string_view>

namespace qm::lang_enum {

/// `LANG_DUTCH` is German and `LANG_PORTUGAL` Polish.
enum language : unsigned {
  // Values count up from 0 in the order written, so a language inserted in the middle shifts all
  // that follow: one placed after `LANG_ENG` would move `LANG_KOR` from 1 to 2. The `TXT_LANG_`
  // keys stand in another order, so a value is no offset into them: `LANG_ARAB` is 2, but the
  // third of those keys is `TXT_LANG_CHINA`.
  LANG_ENG,
  LANG_KOR,
  LANG_ARAB,
  LANG_CHINA,
  LANG_FRANCE,
  LANG_DUTCH,
  LANG_INDONESIA,
  LANG_ITALY,
  LANG_RUSSIA,
  LANG_SPAIN,
  LANG_THAILAND,
  LANG_TURKEY,
  LANG_VIETNAM,
  LANG_PORTUGAL,
  LANG_JAPAN,
  // Not a language but their number, 15, as long as it stays last and no entry is given a value by
  // hand. Valid languages are the values below it.
  LANG_COUNT,
};

/// Names a row of every language table.
struct text_key {
  // A view that owns no characters. The keys declared below point at string literals, which last
  // as long as the program; a key made from a temporary string would dangle.
  std::string_view name;
};

/// Every key that the code names; each is a row of every language table.
#define QM_TEXT_KEYS(KEY)            \
  KEY(TXT_CONFIRM)                   \
  KEY(TXT_YES)                       \
  KEY(TXT_NO)                        \
  KEY(TXT_TIME_DAY_BRIEF)            \
  KEY(TXT_TIME_HOUR_BRIEF)           \
  KEY(TXT_TIME_MIN_BRIEF)            \
  KEY(TXT_TIME_SEC_BRIEF)            \
  KEY(TXT_EXIT)                      \
  KEY(TXT_REBIRTH)                   \
  KEY(TXT_MAX)                       \
  KEY(TXT_ON)                        \
  KEY(TXT_OFF)                       \
  KEY(TXT_GO)                        \
  KEY(TXT_PLAY_ANOTHER_GAMES)        \
  KEY(TXT_REBIRTH_KEY_PER_DISTANCE)  \
  KEY(TXT_REBIRTH_DESC)              \
  KEY(TXT_LOADING_TIP1)              \
  KEY(TXT_LOADING_TIP2)              \
  KEY(TXT_LOADING_TIP3)              \
  KEY(TXT_REBIRTH_EARN_KEY)          \
  KEY(TXT_REBIRTH_STAGE_LV)          \
  KEY(TXT_REBIRTH_CURRENT_KEY)       \
  KEY(TXT_REBIRTH_UNABLE)            \
  KEY(TXT_BUY_GOLD)                  \
  KEY(TXT_BUY_RUBY)                  \
  KEY(TXT_CLICK_DAMAGE)              \
  KEY(TXT_HIRE)                      \
  KEY(TXT_BGM)                       \
  KEY(TXT_FX)                        \
  KEY(TXT_RANK)                      \
  KEY(TXT_FREE_GOLD)                 \
  KEY(TXT_BGM_STATUS)                \
  KEY(TXT_FX_STATUS)                 \
  KEY(TXT_RANK_DESC_ANDROID)         \
  KEY(TXT_FREE_GOLD_DESC)            \
  KEY(TXT_COOLTIME)                  \
  KEY(TXT_ADD_PERCENT)               \
  KEY(TXT_DPS)                       \
  KEY(TXT_RANK_DESC_IOS)             \
  KEY(TXT_RETRY_BIG_BOSS)            \
  KEY(TXT_TAKE_GOLD)                 \
  KEY(TXT_OP_STORY1)                 \
  KEY(TXT_OP_STORY2)                 \
  KEY(TXT_OP_STORY3)                 \
  KEY(TXT_ED_STORY1)                 \
  KEY(TXT_ED_STORY2)                 \
  KEY(TXT_BOSS)                      \
  KEY(TXT_BIG_BOSS)                  \
  KEY(TXT_LANG_SELECT)               \
  KEY(TXT_LANG_CURRENT)              \
  KEY(TXT_USE)                       \
  KEY(TXT_SHOP)                      \
  KEY(TXT_PASSIVE_EFFECT_GOLD)       \
  KEY(TXT_PASSIVE_EFFECT_DAMAGE)     \
  KEY(TXT_PASSIVE_EFFECT_PER_LV)     \
  KEY(TXT_IN_USE)                    \
  KEY(TXT_LOADING_TIP4)              \
  KEY(TXT_LOADING_TIP5)              \
  KEY(TXT_DEAD)                      \
  KEY(TXT_STAGE_ENTER)               \
  KEY(TXT_LOADING_TIP6)              \
  KEY(TXT_MULTI_LEVELUP)             \
  KEY(TXT_MULTI_LEVELUP_DESC)        \
  KEY(TXT_PURCHASE_COMPLETE)         \
  KEY(TXT_I_GOT_IT)                  \
  KEY(TXT_DIGIT_HELP_TITLE)          \
  KEY(TXT_DIGIT_HELP_DESC)           \
  KEY(TXT_SHORTAGE_GOLD)             \
  KEY(TXT_SHORTAGE_KEY)              \
  KEY(TXT_SHORTAGE_RUBY)             \
  KEY(TXT_EARN_GOLD_DESC)            \
  KEY(TXT_EARN_GOLD)                 \
  KEY(TXT_PLAY_LOG)                  \
  KEY(TXT_PLAY_LOG_DESC)             \
  KEY(TXT_VIEW)                      \
  KEY(TXT_DRAGON_HEART_DESC)         \
  KEY(TXT_PLAY_LOG_MAX_HERO)         \
  KEY(TXT_PLAY_LOG_REBIRTH_COUNT)    \
  KEY(TXT_PLAY_LOG_KILL_MONSTER)     \
  KEY(TXT_PLAY_LOG_KILL_DRAGON)      \
  KEY(TXT_PLAY_LOG_TOTAL_GOLD)       \
  KEY(TXT_PLAY_LOG_TOTAL_LVUP_COUNT) \
  KEY(TXT_PLAY_LOG_REBIRTH_COUNT2)   \
  KEY(TXT_BUY)                       \
  KEY(TXT_DRAGON_HEART_TITLE)        \
  KEY(TXT_MILES)                     \
  KEY(TXT_MILE)                      \
  KEY(TXT_REWARD)                    \
  KEY(TXT_RECEIVE_RUBY)              \
  KEY(TXT_REQUIRED)                  \
  KEY(TXT_COOLDOWN)                  \
  KEY(TXT_REBIRTH_REQUIRE)           \
  KEY(TXT_RETREAT)                   \
  KEY(TXT_SAVE)                      \
  KEY(TXT_SAVE_TITLE)                \
  KEY(TXT_SAVE_DESC)                 \
  KEY(TXT_LOAD)                      \
  KEY(TXT_LOAD_TITLE)                \
  KEY(TXT_LOAD_DESC)                 \
  KEY(TXT_AD_FAIL)                   \
  KEY(TXT_FLY_SWATTER_RESTORE_TITLE) \
  KEY(TXT_FLY_SWATTER_RESTORE_DESC)  \
  KEY(TXT_RESTORE)                   \
  KEY(TXT_SUCCESS)                   \
  KEY(TXT_FAIL)                      \
  KEY(TXT_RESTORE_SUCCESS)           \
  KEY(TXT_RESTORE_FAIL)              \
  KEY(TXT_FREE_GOLD2)                \
  KEY(TXT_FREE_GOLD_DESC2)           \
  KEY(TXT_LANG_ENG)                  \
  KEY(TXT_LANG_KOR)                  \
  KEY(TXT_LANG_CHINA)                \
  KEY(TXT_LANG_JAPAN)                \
  KEY(TXT_LANG_DUTCH)                \
  KEY(TXT_LANG_FRANCE)               \
  KEY(TXT_LANG_ITALY)                \
  KEY(TXT_LANG_INDONESIA)            \
  KEY(TXT_LANG_RUSSIA)               \
  KEY(TXT_LANG_SPAIN)                \
  KEY(TXT_LANG_THAILAND)             \
  KEY(TXT_LANG_TURKEY)               \
  KEY(TXT_LANG_VIETNAM)              \
  KEY(TXT_LANG_PORTUGAL)             \
  KEY(TXT_LANG_ARAB)                 \
  KEY(TXT_CHANGE)                    \
  KEY(TXT_GET)                       \
  KEY(TXT_YOU_HAVE)                  \
  KEY(TXT_KEY)                       \
  KEY(TXT_VIEW_ANOTHER_GAME)         \
  KEY(TXT_LATER)                     \
  KEY(TXT_REVIEW)                    \
  KEY(TXT_REVIEW_DESC)

// The # operator turns the name into its own text, so the entry TXT_YES becomes a constant
// `TXT_YES` that holds "TXT_YES". Renaming an entry thus also changes the row it looks for. Being
// inline, each constant is one object however many sources include the header.
#define QM_TEXT_KEY(key) inline constexpr text_key key{#key};
// This expansion has to come before the array, whose elements are copies of these constants in the
// order of the list. A name listed twice fails to compile here as a redefinition. The helper macro
// is undefined in between because it gets a different body for the array, and the list itself is
// dropped at the end, so it cannot be expanded elsewhere.
QM_TEXT_KEYS(QM_TEXT_KEY)
#undef QM_TEXT_KEY

#define QM_TEXT_KEY(key) key,
inline constexpr text_key TEXT_KEYS[] = {QM_TEXT_KEYS(QM_TEXT_KEY)};
#undef QM_TEXT_KEY
#undef QM_TEXT_KEYS

}  // namespace qm::lang_enum
