/*
 * Writes small package and cache files, asks the loader singletons for them, lets host time pass
 * and then compares the recorded callbacks and messages with what each load should have produced.
 * Loads are asynchronous: a request made before the file is in memory is answered during
 * host.wait, one made afterwards is answered inside the call itself. The tests keep the returned
 * connections, through which a request can be withdrawn. Failures show up either in a failure
 * callback or as text in the fixture's messages.
 */
#include "engine/render/compressed_page.hpp"
#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/common_lib/file_loader/texture_atlas_loader.hpp"
#include "game/common_lib/image/image_manager.hpp"
#include "game/common_lib/layer/layer_manager.hpp"
#include "game/common_lib/skeleton_loader/skeleton_factory.hpp"
#include "game/conf.hpp"
#include "game/update/data_update.hpp"
#include "shell_fixture.hpp"

namespace qm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char ATLAS_XML[] =
    R"(<TextureAtlas><SubTexture name="coin" x="0" y="0" width="4" height="2"/></TextureAtlas>)";

struct Loader : shell_fixture {
  // The returned lambda accepts any arguments, so it serves as success or failure callback for
  // every loader here. It copies the name, since the argument is gone by the time the load
  // answers.
  auto note(std::string name) {
    return [this, name](auto&&...) { calls.push_back(name); };
  }

  void write_skeleton(const std::string& path) const {
    // One file carries the bones, the atlas XML and the page picture. The armature name "imp" is
    // what build_armature looks up later, separately from the path "imp.skel".
    write_package(path,
                  write_skeleton_file({{.name = "imp", .bones = {{.name = "root"}}}, ATLAS_XML, solid_png(4, 4)}));
  }

  std::vector<std::string> calls;
  file_loader& files = file_loader::getInstance();
  skeleton_factory& skeletons = skeleton_factory::getInstance();
};

constexpr auto THROWING = [](auto&&...) { throw std::runtime_error("requester's fault"); };

TEST_F(Loader, APictureServesItsWaitersDespiteOneThatLeftAndOneThatThrows) {
  write_package("a.png", solid_png(2, 2));
  connections loads = {files.load_img("a.png", note("left")), files.load_img("a.png", THROWING),
                       files.load_img("a.png", note("first")), files.load_img("a.png", note("second"))};
  // Withdrawn before any time passes, so "left" must not appear in calls. The throwing request
  // stands ahead of the other two and so proves that its exception does not stop the round.
  loads[0].cancel();
  EXPECT_TRUE(calls.empty());
  host.wait(0.1);
  // The picture is in memory by now, so the callback runs within this call and the result says so.
  // That is why "cached" is expected below without another wait.
  EXPECT_EQ(files.load_img("a.png", note("cached")).result, file_loader::RESULT_IMG_EXIST);
  EXPECT_THAT(calls, ElementsAre("first", "second", "cached"));
}

TEST_F(Loader, ATextureLeavesNoPixelsBehind) {
  write_package("a.png", solid_png(8, 4));
  texture loaded;
  const connection load = files.load_texture("a.png", [&](const texture& picture) { loaded = picture; });
  host.wait(0.1);
  // The picture is 8 pixels wide and the texture measures 4: two pixels make one unit.
  EXPECT_EQ(loaded.width(), 4);
  // Disposing finds nothing, because the decoded picture was let go once the texture existed.
  EXPECT_FALSE(files.dispose_img("a.png"));
}

TEST_F(Loader, EveryWaiterHearsOfABrokenPictureAndALaterRequestTriesAgain) {
  write_package("a.png", "no picture");
  connections loads = {files.load_texture("a.png", note("?"), note("failed")),
                       files.load_texture("a.png", note("?"), note("failed too"))};
  host.wait(0.1);
  // A failure is not remembered: with the file replaced, the same path is read again and succeeds.
  write_package("a.png", solid_png(2, 2));
  loads.push_back(files.load_texture("a.png", note("mended")));
  host.wait(0.1);
  EXPECT_THAT(calls, ElementsAre("failed", "failed too", "mended"));
}

TEST_F(Loader, TwoLoadsOfOneAtlasEachGetTheirOwnInEitherForm) {
  write_package("images/login/login.xml", ATLAS_XML);
  const auto load_twice = [&] {
    std::vector<ptr<texture_atlas>> atlases;
    const auto load = [&] {
      return texture_atlas_loader::getInstance().load(atlas_paths::packaged("login"),
                                                      [&](auto atlas) { atlases.push_back(atlas); });
    };
    // Both loads start before time passes, so the second overlaps the first and must still end up
    // with an atlas object of its own.
    const connections loads = {load(), load()};
    host.wait(0.1);
    ASSERT_EQ(atlases.size(), 2u);
    EXPECT_NE(atlases[0], atlases[1]);
    // The XML gives "coin" a width of 4 pixels, which is 2 units.
    for (const auto& atlas : atlases) EXPECT_EQ(atlas->get_texture("coin").width(), 2);
  };

  write_package("images/login/login.atf", write_compressed_page({4, 4, bytes(16, '\0')}));
  load_twice();

  // Under this version the loader takes the PNG page. The other page is overwritten with text that
  // could not be decoded, so a success below proves that it was left alone.
  conf::set_version("release");
  write_package("images/login/login.atf", "not read any more");
  write_package("images/login/login.png", solid_png(4, 4));
  load_twice();
}

TEST_F(Loader, AMissingAtlasPageIsNamedLetsGoOfTheScreenAndDropsTheVersion) {
  write_cache("version/version.json", R"({"version":50})");
  write_cache("images/atlas/ingame4.xml", ATLAS_XML);
  EXPECT_FALSE(image_manager::getInstance().init_outgame()) << "nothing is read before the cache is found current";
  // The cached version has to be confirmed by an update first; until then init_outgame refuses to
  // read.
  data_update update;
  update.update();
  host.wait(0.5);
  EXPECT_THAT(messages, testing::IsEmpty());

  // Still false, but now reading has begun, which is why touches are blocked until the load ends.
  EXPECT_FALSE(image_manager::getInstance().init_outgame());
  EXPECT_FALSE(layer_manager::getInstance().touchable());
  host.wait(0.5);

  // The XML for ingame4 was written and its page was not, so the page is the one file named.
  EXPECT_THAT(messages, ElementsAre(HasSubstr("\nimages/atf/ingame4.atf")));
  EXPECT_TRUE(layer_manager::getInstance().touchable());
  // Without a version file the next update unpacks the archive again, which can restore the
  // missing page.
  EXPECT_FALSE(std::filesystem::exists(conf::cdnurl() + "version/version.json"));
}

TEST_F(Loader, ASkeletonIsReadyForAllWhoAskedUntilItIsRemoved) {
  write_skeleton("imp.skel");
  // The answer is no and the callback is dropped, not kept for later: "never" stays out of calls
  // even after the skeleton has loaded.
  EXPECT_FALSE(skeletons.check_preloading("imp.skel", note("never")));
  connections loads = {skeletons.load("imp.skel", THROWING), skeletons.load("imp.skel", note("waiter"))};
  host.wait(0.1);
  loads.push_back(skeletons.load("imp.skel", note("at once")));
  EXPECT_THAT(calls, ElementsAre("waiter", "at once"));

  // Built before the removal, this armature keeps its atlas alive afterwards, while new ones can
  // no longer be built.
  const auto built = skeletons.build_armature("imp");
  skeletons.remove_data("imp.skel", "imp");
  EXPECT_TRUE(built->atlas()->get_texture("coin"));
  EXPECT_EQ(skeletons.build_armature("imp"), nullptr);

  write_package("imp.skel", "torn");
  loads.push_back(skeletons.load("imp.skel", note("never")));
  host.wait(0.1);
  EXPECT_THAT(messages, ElementsAre(HasSubstr("imp.skel")));
  // Still the two calls from above: a torn file gives a message and no callback.
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace qm::test
