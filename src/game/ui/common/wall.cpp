#include "game/ui/common/wall.hpp"

#include <cmath>

#include "game/logic/enums.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::ui {
namespace {

/// From the middle outwards, so that opposite edges of the screen cut the pattern alike.
void hang_paper(sprite& wall, const texture& pattern) {
  if (!pattern) return;
  const auto first = [](double screen, double tile) { return screen / 2 - std::ceil(screen / 2 / tile) * tile; };
  for (double y = first(enums::HEIGHT(), pattern.height()); y < enums::HEIGHT(); y += pattern.height()) {
    for (double x = first(enums::WIDTH(), pattern.width()); x < enums::WIDTH(); x += pattern.width()) {
      init_img_using_texture(wall, pattern, {.x = x, .y = y});
    }
  }
}

}  // namespace

ptr<sprite> init_wall(sprite& parent) {
  const auto wall = std::make_shared<sprite>();
  wall->touchable = false;
  parent.add_child(wall, 0);

  // Stretched this far, the picture's rim would blur into its neighbours in the atlas; so it lies off the screen.
  constexpr double OVERHANG = 20;
  if (const auto light = init_img(*wall, "wall/light", {.x = -OVERHANG, .y = -OVERHANG})) {
    light->set_size(enums::WIDTH() + 2 * OVERHANG, enums::HEIGHT() + 2 * OVERHANG);
  }
  hang_paper(*wall, ingame_texture("wall/pattern"));
  return wall;
}

void init_picture_frame(sprite& parent, const rect& picture) {
  constexpr double BORDER = 36;
  constexpr rect STRETCHED{72, 72, 8, 8};
  const rect outside{picture.x - BORDER, picture.y - BORDER, picture.width + 2 * BORDER, picture.height + 2 * BORDER};
  init_scale9_img(parent, ingame_texture("wall/frame"), outside, STRETCHED, 0);
}

}  // namespace qm::ui
