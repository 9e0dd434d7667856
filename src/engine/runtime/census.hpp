#pragma once

namespace qm {

/// Counts the live objects of one kind, which is how a leak shows long before memory runs out.
template <class Kind>
class counted {
 public:
  static int live_count() { return count_; }

  counted() { ++count_; }
  counted(const counted&) { ++count_; }
  counted& operator=(const counted&) = default;
  ~counted() { --count_; }

 private:
  static inline int count_ = 0;
};

/// What the census counts. The rings above count themselves in by deriving from `counted` of their kind.
struct display_object_kind;
struct texture_page_kind;
struct listener_kind;
struct timer_kind;
struct tween_kind;

struct census {
  int display_objects = 0;
  int textures = 0;
  int listeners = 0;
  int tweens = 0;
  int timers = 0;

  bool operator==(const census&) const = default;
};

census take_census();

}  // namespace qm
