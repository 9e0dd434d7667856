#pragma once

namespace qm {

class draw_list;
struct draw_state;

/// What the renderer walks into its draw list each frame. The display tree is one, and the renderer is handed it.
class scene {
 public:
  virtual void render(draw_list& list, const draw_state& state) = 0;

 protected:
  ~scene() = default;
};

}  // namespace qm
