#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/runtime/connection.hpp"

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

/// What is asked for by name and is not there shows as nothing, or sounds as silence; the census counts it instead.
enum class miss_kind { texture, text, sound };
inline constexpr miss_kind MISS_KINDS[] = {miss_kind::texture, miss_kind::text, miss_kind::sound};

constexpr std::string_view name_of(miss_kind kind) {
  constexpr std::string_view NAMES[] = {"texture", "text", "sound"};
  return NAMES[static_cast<int>(kind)];
}

/// How often each missing name of one kind was asked for since the program started.
using miss_tally = std::map<std::string, int, std::less<>>;

void note_miss(miss_kind kind, std::string_view name);
const miss_tally& misses(miss_kind kind);
/// Hears each miss for as long as the connection lasts.
connection on_miss(std::function<void(miss_kind, std::string_view)> listener);

}  // namespace qm
