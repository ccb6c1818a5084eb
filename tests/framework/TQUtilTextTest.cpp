/*
 * Pins down how the text helpers break lines, split and classify characters at their edges, where
 * similar functions give different answers.
 */
#include <gmock/gmock.h>

#include "framework/util/TQUtil.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TQUtil, WrapsBetweenWholeCharacters) {
  const struct {
    const char* text;
    int width;
    const char* wrapped;
    int breaks;
  } cases[] = {
      {"一二三四五六七八九十", 5, "一二三四五\n六七八九十\n", 2},
      {"abcdefgh", 5, "abcdefgh", 0},
      {"abcdefghij", 5, "abcdefghi\nj", 1},
      {"aéb", 1, "aé\nb", 1},
      {"一😀二", 2, "一😀\n二", 1},
      {"a\xE4\xB8", 5, "a\xE4\xB8", 0},
  };
  // Width 5 breaks after five Chinese characters but after nine Latin letters. A break at the very
  // end counts too, and a cut-off UTF-8 sequence passes unchanged.
  for (const auto& [text, width, wrapped, breaks] : cases) {
    EXPECT_EQ(TQUtil::insertNewline(text, width), wrapped);
    // Reports on the latest insertNewline, so it must be read before the next call.
    EXPECT_EQ(TQUtil::colNum(), breaks) << text;
  }
}

TEST(TQUtil, TheTwoSplitsTreatEmptyPiecesDifferently) {
  EXPECT_THAT(TQUtil::Split("a,,b;", ",;"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(TQUtil::Split("", ","), IsEmpty());
  EXPECT_THAT(TQUtil::split("a.b.", "."), ElementsAre("a", "b"));
  // No empty piece is made here: the second dot becomes the start of the next piece.
  EXPECT_THAT(TQUtil::split("a..b", "."), ElementsAre("a", ".b"));
  EXPECT_THAT(TQUtil::split(".png", "."), ElementsAre(".png"));
}

TEST(TQUtil, CharacterTestsDisagreeOnTheEmptyText) {
  EXPECT_TRUE(TQUtil::isDigit(""));
  EXPECT_FALSE(TQUtil::isDigit("12a"));
  EXPECT_FALSE(TQUtil::checkWordandNum(""));
  EXPECT_FALSE(TQUtil::checkWordandNum("ab_1"));
  EXPECT_FALSE(TQUtil::checkWordandNum("兵"));
  EXPECT_TRUE(TQUtil::checkWordandNum("ab12"));
}
