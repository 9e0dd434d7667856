// The sprite race in SFML, on its fast path: one vertex array of quads with one texture. Takes the window's width and
// height.

#include <SFML/Graphics.hpp>
#include <string>

#include "swarm.hpp"

int main(int argc, char** argv) {
  using namespace qm::bench;
  if (argc != 3) return 2;
  const unsigned width = std::stoul(argv[1]), height = std::stoul(argv[2]);
  sf::RenderWindow window(sf::VideoMode(width, height), "", sf::Style::Titlebar);

  sf::Image picture;
  // Half-transparent grey makes every sprite need blending, as in the other racers.
  picture.create(SIDE, SIDE, sf::Color(128, 128, 128, 128));
  sf::Texture texture;
  texture.loadFromImage(picture);
  texture.setSmooth(true);
  const sf::RenderStates states(sf::BlendAlpha, sf::Transform::Identity, &texture, nullptr);

  // Four vertices make one sprite, so sprite i owns vertices 4i to 4i + 3. Texture corners are set
  // once here, and a frame rewrites just the positions.
  sf::VertexArray quads(sf::Quads, 4 * SPRITES);
  for (int i = 0; i < SPRITES; ++i) {
    for (int corner = 0; corner < 4; ++corner) {
      // Corners 0 to 3 give x as 0, SIDE, SIDE, 0 and y as 0, 0, SIDE, SIDE, the same round trip
      // as the positions below.
      quads[4 * i + corner].texCoords = {static_cast<float>(corner % 3 ? SIDE : 0),
                                         static_cast<float>(corner / 2 ? SIDE : 0)};
    }
  }

  swarm sprites(static_cast<int>(width), static_cast<int>(height));
  race(
      sprites,
      [&] {
        for (int i = 0; i < SPRITES; ++i) {
          const auto x = static_cast<float>(sprites.x(i)), y = static_cast<float>(sprites.y(i));
          quads[4 * i].position = {x, y};
          quads[4 * i + 1].position = {x + SIDE, y};
          quads[4 * i + 2].position = {x + SIDE, y + SIDE};
          quads[4 * i + 3].position = {x, y + SIDE};
        }
        window.clear();
        window.draw(quads, states);
        // Without this wait the clock would stop with drawing still queued.
        glFinish();
      },
      [&] {
        window.display();
        for (sf::Event event{}; window.pollEvent(event);) {
        }
      });
}
