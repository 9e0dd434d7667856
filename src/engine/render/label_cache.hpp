#pragma once

#include <unordered_map>

#include "engine/ports/text.hpp"
#include "engine/render/texture.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm {

/// A rasterised text. The picture and its offset from the block's top left are measured in pixels.
struct label {
  texture picture;
  point offset;
  double pixels_per_unit = 1;
  std::size_t sheet = 0;
};

/// Keeps rasterised texts together on a few shared pages, so that they are set once and drawn in one batch. When the
/// pages are full, the one that has gone longest unused is emptied.
class label_cache : public singleton<label_cache> {
 public:
  std::shared_ptr<const label> get(const text_block& block, double pixels_per_unit);

  void begin_frame();
  /// Keeps the label's page from being emptied in this frame.
  void mark_used(const label& drawn) { sheets_[drawn.sheet].last_used = frame_; }

 private:
  friend singleton;
  label_cache() = default;

  struct key {
    text_block block;
    double pixels_per_unit;
    bool operator==(const key&) const = default;
  };

  struct key_hash {
    std::size_t operator()(const key& hashed) const { return std::hash<std::string>()(hashed.block.text); }
  };

  /// A row of a page, filled from the left.
  struct shelf {
    int top, height, filled;
  };

  struct sheet {
    texture page;
    std::vector<shelf> shelves;
    std::uint64_t last_used = 0;
    std::uint64_t begun = 0;

    std::optional<point> reserve(int width, int height);
  };

  std::pair<std::size_t, point> reserve(int width, int height);
  void empty_sheet(std::size_t index);

  std::unordered_map<key, std::shared_ptr<const label>, key_hash> labels_;
  std::vector<sheet> sheets_;
  std::uint64_t frame_ = 0;
  bool did_add_page_ = false;
  bool did_drop_page_ = false;
};

}  // namespace qm
