#pragma once

#include "engine/display/sprite.hpp"
#include "engine/render/scene.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm {

/// The two roots of all that is shown, the per-frame signal, and the way in for touches. A host makes it right after
/// the runtime, so that it outlives every singleton of the game, and hands it to the renderer.
class display_tree final : public singleton<display_tree>, public scene {
 public:
  ~display_tree();

  sprite& root() { return *root_; }
  /// Drawn above `root` and touched before it.
  sprite& overlay_root() { return *overlay_root_; }

  /// A stopped tree has no frames and its `root` takes no touches. It starts out running.
  void start() { is_started_ = true; }
  void stop();
  bool is_started() const { return is_started_; }

  /// Listeners run once a frame, in the order they connected.
  connection on_frame(std::function<void()> listener) { return frame_.connect(std::move(listener)); }

  /// Screen pixels for each unit of the layout; text is rasterised to match.
  double pixels_per_unit = 1;

  /// One input event of the host.
  void send_touches(std::span<const touch> touches);
  /// What a touch at that screen position would begin on.
  display_object* hit_test(point position);

  void advance_frame();
  void render(draw_list& list, const draw_state& state) override;

  /// Keeps what has left the tree until no callback can still be running inside it.
  void retire(ptr<display_object> object) { retired_.push_back(std::move(object)); }
  void release_retired();

 private:
  friend singleton;
  display_tree();

  struct finger {
    int id;
    point position;
    std::vector<std::weak_ptr<display_object>> chain;
  };

  ptr<sprite> root_;
  ptr<sprite> overlay_root_;
  bool is_started_ = true;
  signal<> frame_;
  std::vector<finger> fingers_;
  std::vector<ptr<display_object>> retired_;
  connection frame_step_;
};

}  // namespace qm
