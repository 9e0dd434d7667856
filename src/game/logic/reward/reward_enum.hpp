#pragma once

namespace qm::logic::reward::reward_enum {

/// The kinds of drops. Keys and gems are numbered the other way round than the shop's pay types.
enum reward_type : int { TYPE_GOLD, TYPE_KEY, TYPE_RUBY };

}  // namespace qm::logic::reward::reward_enum
