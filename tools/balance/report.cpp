/*
 * Turns finished journeys into text: `describe` lists one player's, `compare` makes a Markdown
 * table of several, and `chart` draws an SVG picture. They ask `hours_to` when a stage was first
 * reached, and its infinity for a stage never reached is what ends the loops over stages. In the
 * chart the first player sets the time scale and gets a filled hill for each life, while the
 * others get a single line. `plot` converts hours and stages to picture coordinates, so `chart`
 * needs at least one player with one life.
 */
#include "balance/report.hpp"

#include <fmt/core.h>

#include <cmath>

#include "game/logic/game/game_enum.hpp"

namespace qm::balance {
namespace {

using game_enum::FINAL_STAGE;

constexpr int STAGE_STEP = 100;

std::string ending_of(const journey& travelled) {
  return travelled.reached_ending ? fmt::format("{:.1f} h", travelled.hours()) : "not reached";
}

/// Places hours and stages in the picture.
struct plot {
  static constexpr double WIDTH = 960, HEIGHT = 480;
  static constexpr double LEFT = 64, RIGHT = WIDTH - 24, TOP = 48, BOTTOM = HEIGHT - 52;
  static constexpr int HOUR_STEP = 10;

  double last_hour;

  // With 40 hours across, hour 10 lands at 64 + 872 / 4 = 282. Hours beyond `last_hour` would fall
  // outside the right edge.
  double x(double hours) const { return std::lerp(LEFT, RIGHT, hours / last_hour); }
  // SVG counts downwards, so stage 0 lies at `BOTTOM`, 428, and the final stage at `TOP`, 48.
  static double y(double stage) { return std::lerp(BOTTOM, TOP, stage / FINAL_STAGE); }
  // The trailing space lets points be joined with a plain `+`.
  std::string point(double hours, double stage) const { return fmt::format("{:.1f},{:.1f} ", x(hours), y(stage)); }
};

std::string label(double x, double y, std::string_view anchor, std::string_view text) {
  // The text goes in unescaped, so it must not contain markup characters such as `<` or `&`.
  return fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"{}\">{}</text>\n", x, y, anchor, text);
}

std::string line(const std::string& points, std::string_view color, double width, std::string_view fill = "none") {
  return fmt::format("<polyline points=\"{}\" stroke=\"{}\" stroke-width=\"{}\" fill=\"{}\"/>\n", points, color, width,
                     fill);
}

std::string grid(const plot& area) {
  constexpr std::string_view COLOR = "#e8dcc4";
  std::string svg;
  for (int stage = 0; stage <= FINAL_STAGE; stage += STAGE_STEP) {
    svg += line(area.point(0, stage) + area.point(area.last_hour, stage), COLOR, 1);
    svg += label(plot::LEFT - 8, plot::y(stage) + 4, "end", std::to_string(stage));
  }
  for (int hour = 0; hour <= area.last_hour; hour += plot::HOUR_STEP) {
    svg += line(area.point(hour, 0) + area.point(hour, FINAL_STAGE), COLOR, 1);
    svg += label(area.x(hour), plot::BOTTOM + 20, "middle", std::to_string(hour));
  }
  return svg + label(plot::LEFT - 8, plot::TOP - 20, "end", "stage") +
         label(area.x(area.last_hour / 2), plot::HEIGHT - 12, "middle", "hours of play");
}

constexpr int STAGES_PER_POINT = 5;

std::string hill_of(const plot& area, const life& lived, std::string_view color) {
  std::string points;
  // Every fifth arrival is enough for the curve: stages 1, 6, 11 and so on. The exact end of the
  // life is added below.
  for (int stage = 1; stage <= lived.last_stage(); stage += STAGES_PER_POINT)
    points += area.point(lived.arrivals[stage - 1], stage);
  // The last point drops to stage 0, so that the fill closes along the bottom of the chart.
  return line(points + area.point(lived.end, lived.last_stage()) + area.point(lived.end, 0), color, 1.5, "#f8cf8e80");
}

std::string frontier_of(const plot& area, const journey& travelled, std::string_view color) {
  std::string points = area.point(0, 1);
  // Stops at the first stage that was never reached, or that was reached beyond the right edge, so
  // a slower player's line ends inside the picture. As `hours_to` looks across all lives, the line
  // never falls back at a resurrection.
  for (int stage = STAGES_PER_POINT; travelled.hours_to(stage) <= area.last_hour; stage += STAGES_PER_POINT) {
    points += area.point(travelled.hours_to(stage), stage);
  }
  return line(points, color, 1.5);
}

}  // namespace

std::string describe(const journey& travelled) {
  std::string text = fmt::format("a purchase every {:.1f} s in the first five minutes\n\nstage   hours\n",
                                 travelled.seconds_between_early_purchases);
  // The table ends at the last full hundred that was reached.
  for (int stage = STAGE_STEP; std::isfinite(travelled.hours_to(stage)); stage += STAGE_STEP) {
    text += fmt::format("{:5}  {:6.2f}\n", stage, travelled.hours_to(stage));
  }
  text += "\nlife  stage   hours  hired      keys\n";
  for (int number = 1; const life& each : travelled.lives) {
    text += fmt::format("{:4}  {:5}  {:6.2f}  {:5}  {:8.0f}\n", number++, each.last_stage(), each.end, each.hired,
                        each.keys_earned);
  }
  return text +
         fmt::format("\nending: {}, with {} achievements\n", ending_of(travelled), travelled.achievements_claimed);
}

std::string compare(std::span<const named_journey> players) {
  std::string text =
      "| player | stage 100 | first life ends at | stage 500 | ending | lives |\n|---|---|---|---|---|---|\n";
  for (const auto& [name, travelled] : players) {
    // A stage never reached prints as "inf".
    text += fmt::format("| {} | {:.0f} min | {} | {:.1f} h | {} | {} |\n", name, travelled.hours_to(100) * 60,
                        travelled.lives.front().last_stage(), travelled.hours_to(500), ending_of(travelled),
                        travelled.lives.size());
  }
  return text;
}

std::string chart(std::span<const named_journey> players) {
  constexpr std::string_view COLORS[] = {"#d9701c", "#7050d0", "#1f8fb0", "#3c9a48", "#c8386c", "#8a7a66"};
  // Rounded up to whole grid steps, so that the last grid line meets the right edge: 73.2 hours
  // give 80.
  const plot area{std::ceil(players.front().travelled.hours() / plot::HOUR_STEP) * plot::HOUR_STEP};

  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
      "font-family=\"sans-serif\" font-size=\"13\" fill=\"#3a2a30\" stroke-linejoin=\"round\">\n"
      "<rect width=\"{0}\" height=\"{1}\" rx=\"12\" fill=\"#fffaf0\"/>\n",
      plot::WIDTH, plot::HEIGHT);
  svg += grid(area);
  // Drawn before the other players' lines, which would otherwise disappear under the fill.
  for (const life& each : players.front().travelled.lives) svg += hill_of(area, each, COLORS[0]);

  // Shares the width equally: six players get about 145 units each, which has to hold the sample
  // stroke and the name.
  const double legend_step = (plot::RIGHT - plot::LEFT) / static_cast<double>(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    // Colours start over after the sixth player.
    const std::string_view color = COLORS[i % std::size(COLORS)];
    // The first player is already shown by the hills and needs no line.
    if (i > 0) svg += frontier_of(area, players[i].travelled, color);
    const double left = plot::LEFT + 16 + static_cast<double>(i) * legend_step, baseline = plot::TOP - 20;
    svg += line(fmt::format("{0},{2} {1},{2}", left, left + 16, baseline - 4), color, 4);
    svg += label(left + 22, baseline, "start", players[i].name);
  }
  return svg + "</svg>\n";
}

}  // namespace qm::balance
