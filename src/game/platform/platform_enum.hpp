#pragma once

namespace qm::platform::platform_enum {

/// Only the first two have an implementation.
enum platform_type : unsigned { TYPE_NONE, TYPE_FACEBOOK, TYPE_FACEBOOK_MOBILE, TYPE_KAKAO };

enum feed_type { FEED_TYPE_HEART, FEED_TYPE_INVITE, FEED_TYPE_STAGE_OVERTAKE, FEED_TYPE_SURVIVAL_RANKING_OVERTAKE };

/// The kinds after the first are reserved for items, outfits and modes that this game does not have.
enum story_type {
  STORY_TYPE_NORMAL,
  STORY_TYPE_ITEM1,
  STORY_TYPE_ITEM2,
  STORY_TYPE_ITEM3,
  STORY_TYPE_ITEM4,
  STORY_TYPE_OUTFIT1,
  STORY_TYPE_OUTFIT2,
  STORY_TYPE_OUTFIT3,
  STORY_TYPE_OUTFIT4,
  STORY_TYPE_MODE1,
  STORY_TYPE_MODE2,
  STORY_TYPE_MODE3,
  STORY_TYPE_MODE4,
};

}  // namespace qm::platform::platform_enum
