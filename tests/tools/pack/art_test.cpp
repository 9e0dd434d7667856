/*
 * Writes small SVG pictures and JSON rigs into a content folder, runs planning stages of the
 * pipeline on them, and checks the files that come out or the complaints. Output is judged by
 * decoded pixels, by how an atlas looks on a rendering host, and by skeletons read back from their
 * files. Another `run` on the same `sources` starts a new pipeline but keeps the cache folder,
 * which the test of a second run relies on.
 */
#include "engine/display/display_tree.hpp"
#include "engine/display/image.hpp"
#include "pack/art/pictures.hpp"
#include "pack/art/raster.hpp"
#include "pack/art/skeletons.hpp"
#include "pack/sheet.hpp"
#include "support/host_fixture.hpp"
#include "tools/pack/content_fixture.hpp"

namespace qm::pack {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Key;

constexpr std::uint32_t RED = 0xFF0000FF, GREEN = 0x00FF00FF, BLUE = 0x0000FFFF, CLEAR = 0;

TEST(Pictures, AreDrawnAtTwoPixelsAUnitWithTheInnermostSharedStyle) {
  sources tree;
  // Both classes are red here, and the nearer _defs.svg below turns only b green, so a shows that
  // the outer style is still inherited.
  tree.write("_defs.svg", svg(1, 1, "<style>.a{fill:#f00} .b{fill:#f00}</style>"));
  tree.write("art/pictures/rows/_defs.svg", svg(1, 1, "<style>.b{fill:#0f0}</style>"));
  tree.write("art/pictures/rows/7.svg", svg(4, 1,
                                            R"(<path class="a" d="M0 0h1v1H0z"/><path class="b" d="M1 0h1v1H1z"/>)"
                                            R"(<path fill="#00f" opacity=".2" d="M2 0h1v1H2z"/>)"));
  tree.write("art/pictures/map.jpg.svg", svg(8, 8, box(0, 0, 8, 8, "#00f")));
  tree.write("art/particles/coin/particle.pex", "<particleEmitterConfig/>");
  tree.write("art/particles/coin/texture.svg", svg(1, 1, ""));
  tree.write("art/icon.svg", svg(1, 1, ""));

  // Run together so that the full list of products shows how the two stages divide the pictures:
  // map.jpg.svg becomes a JPEG and no PNG.
  const auto plan_both = [](pipeline& line) {
    plan_jpeg_pictures(line);
    plan_pictures(line);
  };
  EXPECT_THAT(tree.run(plan_both).products(),
              ElementsAre(Key("embedded/icon.png"), Key("images/map.jpg"), Key("images/particle/coin/particle.pex"),
                          Key("images/particle/coin/texture.png"), Key("images/rows/7.png")));
  const bitmap row = decode_png(tree.product("images/rows/7.png"));
  ASSERT_EQ(std::pair(row.width, row.height), std::pair(8, 2));
  // Unit n starts at pixel 2n, so these fall in units 0, 1, 2 and 3. Blue at opacity .2 has alpha
  // 0.2 * 255 = 51, which is 0x33, and premultiplying brings the blue down to 0x33 too; nothing is
  // drawn in the last unit.
  EXPECT_THAT((std::array{pixel_at(row, 1, 1), pixel_at(row, 2, 0), pixel_at(row, 4, 0), pixel_at(row, 7, 0)}),
              ElementsAre(RED, GREEN, 0x00003333, CLEAR));
  EXPECT_TRUE(tree.product("images/map.jpg").starts_with("\xFF\xD8"));

  tree.write("art/particles/coin/particle.pex", "<particleEmitterConfig>");
  tree.run(plan_pictures);
  EXPECT_EQ(tree.problems(), "art/particles/coin/particle.pex: is no particle emitter\n");

  tree.write("art/particles/coin/particle.pex", "<particleEmitterConfig/>");
  fs::remove(tree.content / "art/particles/coin/texture.svg");
  tree.run(plan_pictures);
  EXPECT_EQ(tree.problems(), "art/particles/coin/particle.pex: has no texture.svg beside it\n");
}

TEST(Pictures, ASecondRunRedoesOnlyWhatChanged) {
  sources tree;
  for (const std::string color : {"red", "lime", "blue"}) {
    tree.write("art/atlases/ingame/" + color + ".svg", svg(4, 4, box(0, 0, 4, 4, color)));
  }
  tree.write("art/atlases/login/frame.svg", svg(4, 4, box(0, 0, 4, 4, "gold")));
  const file_set first = tree.run(plan_atlases).products();

  EXPECT_EQ(tree.run(plan_atlases).store().made(), 0);
  EXPECT_TRUE(tree.line->products() == first);

  tree.write("art/atlases/ingame/red.svg", svg(4, 4, box(0, 0, 4, 4, "pink")));
  EXPECT_EQ(tree.run(plan_atlases).store().made(), 2) << "the picture and its page";
  EXPECT_NE(tree.product("images/atf/ingame4.atf"), first.at("images/atf/ingame4.atf"));

  // A style rule outranks the fill attribute, so the gold frame turns navy and has to be made
  // again with its page.
  tree.write("art/atlases/login/_defs.svg", svg(1, 1, "<style>rect{fill:navy}</style>"));
  EXPECT_EQ(tree.run(plan_atlases).store().made(), 2);
  EXPECT_NE(tree.product("images/login/login.png"), first.at("images/login/login.png"));
}

struct Atlases : test::host_fixture {
  Atlases() : host_fixture(test::rendering()) {}
};

TEST_F(Atlases, BothPagesShowEachPictureInItsFrameWithNothingOfItsNeighbours) {
  sources tree;
  tree.write("art/atlases/review/bar.svg", svg(3, 3, box(0, 0, 3, 3, "#f00")));
  tree.write("art/atlases/review/btn/dot.svg", svg(40, 30, box(20, 10, 5, 5, "#0f0")));
  tree.write("art/atlases/review/wall.svg", svg(7, 7, box(0, 0, 7, 7, "#00f")));
  tree.run(plan_atlases);
  ASSERT_EQ(tree.problems(), "");

  for (const texture& page : {texture::from_bitmap(decode_png(tree.product("images/popups/review/review.png"))),
                              texture::from_compressed(tree.product("images/atf/review.atf"))}) {
    const auto atlas = texture_atlas::parse(page, tree.product("images/popups/review/review.xml"));
    ASSERT_TRUE(atlas);
    sprite& root = display_tree::getInstance().root();
    // The root outlives the round, and the images of the first page would otherwise stay on the
    // screen.
    root.remove_children();
    // Stretched from 3 units to 300, so a neighbour's colour leaking in at an edge becomes wide
    // enough to be seen in the corners.
    root.add<image>(atlas->get_texture("bar"))->set_size(300, 300);
    const auto dot = root.add<image>(atlas->get_texture("btn/dot"));
    EXPECT_EQ(dot->local_bounds(), (rect{0, 0, 40, 30}));

    const bitmap screen = host.screenshot();
    EXPECT_EQ(test::color_at(screen, 22, 12), 0x00FF00);
    // The dot covers 20 to 25 across and 10 to 15 down, so 18 and 27 lie just beside it and must
    // let the red bar through; the other four points are the corners of the bar.
    for (const auto& [x, y] : {std::pair{0, 0}, {299, 0}, {0, 299}, {299, 299}, {18, 12}, {27, 12}}) {
      EXPECT_EQ(test::color_at(screen, x, y), 0xFF0000) << x << ", " << y;
    }
  }
}

/// A king who extends a pawn, whose set names another.
struct Skeletons : testing::Test {
  Skeletons() {
    // The origin is the middle of the lower edge, where the feet stand. The hat is kept only with
    // the option crown and the cap only without it, so a figure wears one of the two.
    tree.write("rigs/toy/pawn.svg",
               svg(40, 40,
                   R"(<g id="body">)" + box(-10, -20, 20, 20, "#FF0000") + "</g>" +
                       R"(<g id="hat" data-option="crown">)" + box(-5, -30, 10, 10, "#00ff00") +
                       R"(</g><g id="cap"><g data-unless="crown">)" + box(-5, -25, 10, 5, "#fff") + "</g></g>",
                   -20, -40));
    // The pawn is built in layers: any.json gives the tracks and a duration of 9, piece.json
    // changes that to 1, and the pawn adds the bones. It has no tail, so that track has nothing to
    // move.
    tree.write("rigs/sets/any.json", R"({"animations": {"hop": {"duration": 9, "tracks": {
      "body": [{"t": 0}], "hat": [{"t": 0, "y": 1}], "tail": [{"t": 0}]}}}})");
    tree.write("rigs/sets/piece.json", R"({"set": "any", "animations": {"hop": {"duration": 1}}})");
    tree.write("rigs/toy/pawn.json", R"({"set": "piece", "bones": {"body": {"pivot": [0, 0]},
      "hat": {"parent": "body", "pivot": [0, -20]}, "cap": {"parent": "body", "pivot": [0, -20]}}})");
    // The two palette entries must not chain: the red body ends green, not blue. The step ease
    // holds the first key until 0.5, when the hat jumps.
    tree.write("rigs/toy/king.json", R"({"extends": "pawn", "options": ["crown"],
      "palette": {"#ff0000": "#00ff00", "#00ff00": "#0000ff"},
      "animations": {"hop": {"tracks": {"hat": [{"t": 0, "ease": "step"}, {"t": 0.5, "x": 15, "rotation": 90}]}}}})");
  }

  sources tree;
};

TEST_F(Skeletons, AVariantInheritsAndOverridesByName) {
  tree.run(plan_skeletons);
  ASSERT_EQ(tree.problems(), "");
  const skeleton_data pawn = read_skeleton_file(tree.product("images/skeleton/toy/pawn.skel")).value().skeleton;
  const skeleton_data king = read_skeleton_file(tree.product("images/skeleton/toy/king.skel")).value().skeleton;

  const auto shows = [](const char* name) { return Field(&skeleton_data::attachment::picture, name); };
  EXPECT_THAT(pawn.slots, ElementsAre(shows("parts/body"), shows("parts/cap")));
  EXPECT_THAT(king.slots, ElementsAre(shows("parts/body"), shows("parts/hat")));
  EXPECT_EQ(king.name, "king");

  const skeleton_data::animation& hop = king.animations.at(0);
  EXPECT_EQ(hop.duration, 1);
  ASSERT_EQ(hop.tracks.size(), 2u) << "there is no tail";
  // The king's track replaces the inherited one whole; merged with it, the first key would still
  // have y 1.
  EXPECT_EQ(hop.tracks[1].keys.at(0).pose.y, 0);
  EXPECT_NEAR(hop.tracks[1].keys.at(1).pose.rotation, 1.5708, 1e-4);
}

TEST_F(Skeletons, AFilmShowsRecolouredPartsWhereTheirBonesCarryThem) {
  constexpr int TILE = 108;
  const sheet_options options{{tree.content / "rigs/toy/king.json"}, true, 2, TILE, 0xFF0000};
  const bitmap film = draw_sheet(tree.run([](pipeline&) {}), options);
  ASSERT_EQ(film.width, 2 * TILE);

  // The figure is drawn at two pixels a unit, with its feet 94 pixels down the middle of the tile.
  const auto seen = [&](int frame, int x, int y) { return pixel_at(film, frame * TILE + 54 + 2 * x, 94 + 2 * y); };
  // The body spans -10 to 10 across and -20 to 0 down, and the hat sits on it with its middle at
  // (0, -25). The last three points lie outside both and show the red backdrop.
  EXPECT_THAT((std::array{seen(0, -8, -2), seen(0, 0, -25), seen(0, 20, -20), seen(0, -12, -2), seen(0, 0, 2)}),
              ElementsAre(GREEN, BLUE, RED, RED, RED));
  // The hat's middle is 5 above its pivot (0, -20). The quarter turn brings it 5 to the right of
  // the pivot and x 15 moves it on, to (20, -20); its old place is bare.
  EXPECT_THAT((std::array{seen(1, -8, -2), seen(1, 0, -25), seen(1, 20, -20)}), ElementsAre(GREEN, RED, BLUE));
}

TEST_F(Skeletons, ABadRigIsNamedWithItsFaultAndSpoilsNoOther) {
  // Lays one faulty entry over the working pawn, so that the complaint can come from nothing else.
  const auto pawn_with = [](const std::string& rest) { return R"({"extends": "pawn", )" + rest + "}"; };
  const auto hat_track = [&](const std::string& keys) {
    return pawn_with(R"("animations": {"hop": {"tracks": {"hat": )" + keys + "}}}");
  };
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"extends\" 1}", "parse error at line 2"},
      {R"({"extends": "bad"})", "its \"extends\" goes round in a circle"},
      {R"({"extends": "queen"})", "its \"extends\" names the missing queen.json"},
      {R"({"set": "rook"})", "its \"set\" names the missing rook.json"},
      {pawn_with(R"("art": "rook.svg")"), "its art rook.svg is missing"},
      {pawn_with(R"("bones": {"body": {"parent": "hat"}})"), "bones.body: its parent must be an earlier bone"},
      {pawn_with(R"("bones": {"cap": null})"), "has no bone \"cap\""},
      {pawn_with(R"("slots": [{"part": "wig"}])"), "its art has no part \"wig\""},
      {pawn_with(R"("animations": {"hop": {"duration": 0}})"), "animations.hop: its duration must be above 0"},
      {pawn_with(R"("palette": {"#f00": "#00ff00"})"), "palette: #f00"},
      {hat_track(R"([{"t": 0, "rotate": 3}])"), "animations.hop: tracks.hat: unknown key \"rotate\""},
      {hat_track(R"([{"t": 0, "ease": "slow"}])"), "animations.hop: tracks.hat: there is no ease \"slow\""},
      {hat_track(R"([{"t": 1}, {"t": 0}])"), "animations.hop: tracks.hat: needs keys, in the order"},
  };
  for (const auto& [rig, complaint] : cases) {
    tree.write("rigs/toy/bad.json", rig);
    EXPECT_EQ(tree.run(plan_skeletons).products().size(), 2u) << rig;
    EXPECT_THAT(tree.problems(), HasSubstr("rigs/toy/bad.json: " + complaint));
  }
}

TEST_F(Skeletons, AMonsterNeedsItsFiveAnimationsOfWhichOnlyIdleLoops) {
  // The argument follows the last animation in the JSON, so it has to bring its own comma. The rig
  // lies in rigs/monster, where the five animations are demanded; the toys above pass with one.
  const auto problems_with = [&](const std::string& die) {
    tree.write("rigs/monster/blob.svg", svg(4, 4, R"(<g id="body">)" + box(0, 0, 4, 4, "red") + "</g>"));
    tree.write("rigs/monster/blob.json", R"({"bones": {"body": {"pivot": [0, 0]}}, "animations": {
      "appear": {"duration": 1}, "idle": {"duration": 1, "loop": true}, "hit_l": {"duration": 1},
      "hit_r": {"duration": 1})" + die + "}}");
    tree.run(plan_skeletons);
    return tree.problems();
  };
  EXPECT_EQ(problems_with(R"(, "die": {"duration": 1})"), "");
  EXPECT_EQ(problems_with(""), "rigs/monster/blob.json: a monster needs the animation \"die\"\n");
  EXPECT_THAT(problems_with(R"(, "die": {"duration": 1, "loop": true})"), HasSubstr("must loop, and no other"));
}

TEST(BadPictures, AreNamedWithTheirFaults) {
  // A width of 2100 units makes 4200 pixels, too many for a page of 4096. In the last case
  // references are followed through a style, a clip-path and a used element that uses another.
  // Nothing uses spare, so its #tail must not be reported, and the line end after #lid in the
  // expected text proves that.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"ingame/a.svg", svg(4, 4, "\n\n<g></rect>"), "art/atlases/ingame/a.svg: line 3"},
      {"_defs.svg", "<svg>\n<defs>", "art/atlases/_defs.svg: line 2"},
      {"ingame/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)",
       "art/atlases/ingame/a.svg: needs a width, a height and a viewBox"},
      {"ingame/a.svg", svg(2100, 1, box(0, 0, 2100, 1, "red")), "art/atlases/ingame: overflows a page of 4096"},
      {"ingame/a.svg",
       svg(4, 4,
           R"svg(<style>.a{fill:url("#gold")}</style><g id="eye" clip-path="url(#lid)"/>)svg"
           R"(<defs><use id="head" href="#ear"/><use id="spare" href="#tail"/></defs>)"
           R"(<use href="#eye"/><use href="#head"/>)"),
       "art/atlases/ingame/a.svg: refers to the missing #ear, #gold, #lid\n"},
  };
  for (const auto& [file, text, complaint] : cases) {
    sources tree;
    tree.write("art/atlases/ingame/good.svg", svg(4, 4, ""));
    tree.write("art/atlases/" + file, text);
    tree.run(plan_atlases);
    EXPECT_THAT(tree.problems(), HasSubstr(complaint));
  }
}

}  // namespace
}  // namespace qm::pack
