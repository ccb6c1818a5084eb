/*
 * Builds a small asset project in the scratch folder, runs the bake and lint tools on it through
 * the shell, and checks their exit status, their output and the files they leave. Sources go under
 * assets and results under baked, both inside root_. Since output_ holds only what the last
 * command printed, it has to be checked before the next run. Two tests also load the baked sheet
 * through the engine's sprite frame cache.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/render/Image.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/Paths.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Runs the real bake and the asset lint on a small project in the scratch folder.
class Bake : public testing::Test {
 protected:
  void SetUp() override {
    // Box takes its size from the manifest line and is red unless that line gives another colour.
    write("assets/kit.svg", R"(<svg><symbol id="Box" colour="#ff0000">
                                 <rect width="{w}" height="{h}" fill="{colour}"/></symbol></svg>)");
  }

  void write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((root_ / name).parent_path());
    // An existing file is replaced. The temporary stream closes at the end of the statement, so
    // the text is written before a tool starts.
    std::ofstream(root_ / name) << text;
  }

  std::string read(const std::string& name) {
    return (std::ostringstream() << std::ifstream(root_ / name).rdbuf()).str();
  }

  bool run(const std::string& command) {
    // The command runs inside root_, which keeps its relative paths in the scratch folder. Errors
    // go to the same file as normal output.
    const int status = std::system(("cd '" + root_.string() + "' && " + command + " >output 2>&1").c_str());
    output_ = read("output");
    return status == 0;
  }

  // The cache lies in the project too, so each test begins with an empty one and can count the
  // rendered pictures exactly.
  bool bake() { return run("XDG_CACHE_HOME=cache '" + binaryDir() + "/bake' assets baked"); }
  bool lint() { return run("'" + sourceDir() + "/tools/lint/assets.py' baked --root ."); }

  const std::filesystem::path root_ = scratchDir();
  std::string output_;
};

TEST_F(Bake, FeedsOneSheetFromSeveralManifestsInTheFormThatTheEngineLoads) {
  // The range includes both ends: n = 0 gives a width of 10 + 0 * 5 = 10, and n = 1 gives 15.
  write("assets/a.bake", "sheet ui/s.plist\nfor n in 0..1\n  \"step ({n}).png\" {10 + n * 5}x8 Box\nend\n");
  write("assets/b/b.bake", "sheet ui/s.plist\nother.png 3x40 Box colour=#00ff00\n");
  ASSERT_TRUE(bake()) << output_;

  Assets::setRoot(root_ / "baked");
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  ASSERT_TRUE(frames->addSheet("ui/s.plist"));
  for (const auto& [name, width, height] :
       {std::tuple("step (0).png", 10, 8), {"step (1).png", 15, 8}, {"other.png", 3, 40}}) {
    const SpriteFrame* frame = frames->find(name);
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_EQ(frame->getRect().size, Size(width, height)) << name;
  }
}

// A cut sheet keeps the box around what shows, widened by 8 pixels and on a grid of 4, and the frame its whole size.
TEST_F(Bake, ACutSheetKeepsWhatShowsOfEachFrameAndWhereItLies) {
  write("assets/kit/spot.svg", R"(<svg><symbol id="Spot"><rect x="10" y="6" width="8" height="6" fill="#ff0000"/>
                                   </symbol></svg>)");
  write("assets/a.bake", "sheet ui/s.plist texture=png cut=visible\nspot.png 40x30 Spot\nfull.png 10x8 Box\n");
  ASSERT_TRUE(bake()) << output_;

  Assets::setRoot(root_ / "baked");
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  frames->removeSheet("ui/s.plist");
  ASSERT_TRUE(frames->addSheet("ui/s.plist"));
  const SpriteFrame* spot = frames->find("spot.png");
  ASSERT_NE(spot, nullptr);
  EXPECT_TRUE(spot->isCut());
  EXPECT_EQ(spot->getRect().size, Size(40, 30));
  // The red box covers pixels 20 to 36 across and 12 to 24 down: the cut runs from 12 to 44 and from 4 to 32.
  EXPECT_EQ(spot->getVisibleRect().size, Size(16, 14));
  EXPECT_EQ(spot->getVisibleRect().origin - spot->getRect().origin, Point(6, 2));
  const auto texture = Image::load((root_ / "baked/ui/s.png").string());
  ASSERT_TRUE(texture);
  // Frame rects count in units of two texture pixels, so the origin is doubled. The cut starts at
  // (12, 4) and the red box at (20, 12), which puts the first red pixel at (8, 8) of the cut. (7,
  // 7) is still margin, and (31, 27) is the last pixel of the 32 by 28 cut.
  const Point corner = spot->getVisibleRect().origin * 2;
  const auto pixel = [&](int x, int y) {
    const uint8_t* at = texture->at(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y);
    return std::vector(at, at + 4);
  };
  EXPECT_THAT(pixel(8, 8), testing::ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(pixel(7, 7), testing::ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(pixel(31, 27), testing::ElementsAre(0, 0, 0, 0));

  const SpriteFrame* full = frames->find("full.png");
  ASSERT_NE(full, nullptr);
  // Box fills its frame to the edges, so there is nothing to cut away.
  EXPECT_FALSE(full->isCut());
  EXPECT_EQ(full->getRect().size, Size(10, 8));
  frames->removeSheet("ui/s.plist");
}

TEST_F(Bake, RendersOnlyWhatChangedAndRemovesWhatIsNoLongerAskedFor) {
  write("assets/a.bake", "a.png 4x4 Box\nb.png 5x5 Box\nc.png 6x6 Box\n");
  ASSERT_TRUE(bake()) << output_;
  EXPECT_THAT(output_, AllOf(HasSubstr("has none of them yet, so this bake renders 3 pictures"),
                             HasSubstr("rendering 3 pictures")));
  const std::string before = read("baked/a.png");

  // The colour of a.png changes, b.png stays the same and c.png is dropped: one picture is
  // rendered, and c.png disappears from the result.
  write("assets/a.bake", "a.png 4x4 Box colour=#0000ff\nb.png 5x5 Box\n");
  ASSERT_TRUE(bake()) << output_;
  EXPECT_THAT(output_, AllOf(HasSubstr(": 1 picture to render, the rest"), HasSubstr("rendering 1 picture.")));
  EXPECT_NE(read("baked/a.png"), before);
  EXPECT_FALSE(exists(root_ / "baked/c.png"));

  // Only the result is deleted; the picture is still in the cache and comes back without
  // rendering.
  remove(root_ / "baked/b.png");
  ASSERT_TRUE(bake()) << output_;
  EXPECT_THAT(output_, AllOf(HasSubstr(" from the cache in "), Not(HasSubstr("rendering"))));
  EXPECT_TRUE(exists(root_ / "baked/b.png"));
}

TEST_F(Bake, NamesTheSourceOfEachFault) {
  const struct {
    const char *file, *text, *place, *reason;
  } cases[] = {
      {"x.bake", "\na.png 4x4 Crate", "assets/x.bake:2", "no template named 'Crate'"},
      {"x.bake", "a.png 4x4 Box color=red", "assets/x.bake:1", "no parameter 'color'"},
      {"x.bake", "a.png {side}x4 Box", "assets/x.bake:1", "unknown name 'side'"},
      {"x.bake", "for n in 1 2\na.png 4x4 Box", "assets/x.bake:1", "no end"},
      {"x.bake", "../a.png 4x4 Box", "assets/x.bake:1", "not a path inside"},
      {"x.bake", "sheet s.plist\na.png 4x4 Box\nsheet t.plist\na.png 4x4 Box", "assets/x.bake:4", "assets/x.bake:2"},
      {"x.bake", "sound a.wav\nlayer synthe 1", "assets/x.bake:1", "sox failed"},
      {"x.bake", "sheet s.plist cut=yes\na.png 4x4 Box", "assets/x.bake:1", "cut takes only 'visible'"},
      {"x.svg", "<svg>\n<g>\n</svg>", "assets/x.svg:3", "mismatch"},
      {"x.strings", "hp = 耐久\nhp = 生命", "assets/x.strings:2", "another text"},
  };
  for (const auto& each : cases) {
    const std::string file = std::string("assets/") + each.file;
    write(file, each.text);
    EXPECT_FALSE(bake()) << each.text;
    EXPECT_THAT(output_, AllOf(HasSubstr(each.place), HasSubstr(each.reason)));
    // A faulty x.bake left behind would also fail the bakes of the x.svg and x.strings cases.
    remove(root_ / file);
  }
}

TEST_F(Bake, LintReportsExactlyTheNamesThatWereNotBaked) {
  write("assets/a.bake", "ui/bar.png 4x4 Box\nsheet ui/s.plist\n\"rank (3).png\" 4x4 Box\ninfo_CN.png 4x4 Box\n");
  write("assets/a.strings", "hp = 耐久");
  // A name need not match literally: the %d stands for the 3 of a baked picture, info.png is met
  // by info_CN.png, s.plist lacks its folder, and (3).png is only the end of a name. The quote
  // character in single quotes must not open a string. shot.png is not baked, but its line is
  // marked as no asset.
  write("src/Good.cpp", R"(f("ui/bar.png", "rank (%d).png", "info.png", "s.plist", stem + " (3).png", localText("hp"));
                           g('"', "shot.png");  // not an asset
                           // "gone.png")");
  ASSERT_TRUE(bake()) << output_;
  EXPECT_TRUE(lint()) << output_;

  // ui/Bar.png differs from the baked ui/bar.png only in its capital, which is enough for a fault.
  write("src/Bad.cpp", "f(\"ui/Bar.png\");\nf(\"medal%d.png\", localText(\"mp\"));");
  // The unit's tank is looked for as soldiers/tank.pvr.ccz. The dialog is JSON inside a JSON
  // string, and the icon in it is checked as well.
  write("server/units.json", R"([{"textureArray": ["tank"], "dialog": "{\"icon\": \"face.png\"}"}])");
  // The copy puts the same picture into two sheets, which is a fault of its own.
  write("baked/ui/copy.plist", read("baked/ui/s.plist"));
  EXPECT_FALSE(lint());
  for (const char* fault : {"src/Bad.cpp:1: \"ui/Bar.png\"", "src/Bad.cpp:2: \"medal%d.png\"", "key \"mp\"",
                            "soldiers/tank.pvr.ccz", "face.png", "is in ui/copy.plist and ui/s.plist"}) {
    EXPECT_THAT(output_, HasSubstr(fault));
  }
  EXPECT_THAT(output_, Not(HasSubstr("Good.cpp")));
}

}  // namespace
