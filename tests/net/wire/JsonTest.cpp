/*
 * Pins how JSON text is read and written: typed getters that fall back to a default, nodes that
 * convert and chain, and a writer that keeps member order. The fallbacks for missing, mistyped and
 * malformed input are fixed here as firmly as the good path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "net/wire/JsonNode.h"
#include "net/wire/JsonWriter.h"
#include "net/wire/RapidJsonHelper.h"

using namespace RapidJsonHelper;

TEST(RapidJsonHelper, ReadsOnlyTheAskedType) {
  const JsonDocument json(R"({"real":5.0,"big":5000000000,"text":"5","word":"true","yes":true,"empty":"","minus":-1})");
  EXPECT_EQ(GetIntOf(json, "real"), 0);
  EXPECT_EQ(GetTruncatedOf(json, "real"), 5);
  EXPECT_EQ(GetIntOf(json, "big"), 0);
  EXPECT_EQ(GetInt64Of(json, "big"), 5000000000);
  EXPECT_EQ(GetDoubleOf(json, "big"), 5e9);
  // GetDoubleOf accepts an integer member, but GetDouble on the value itself wants a real number,
  // so the same 5000000000 gives 5e9 above and 0 here.
  EXPECT_EQ(GetDouble(json["big"]), 0);
  EXPECT_EQ(GetUIntOf(json, "minus"), 0U);
  EXPECT_EQ(GetIntOf(json, "text"), 0);
  EXPECT_EQ(GetDoubleOf(json, "text"), 0);
  EXPECT_EQ(GetStringOf(json, "real"), "");
  EXPECT_FALSE(GetBoolOf(json, "word"));
  EXPECT_TRUE(GetBoolOf(json, "yes"));
  EXPECT_EQ(GetStringLengthOf(json, "empty"), 0);
  EXPECT_EQ(GetStringLengthOf(json, "missing"), -1);
  EXPECT_FALSE(HasMember(json["text"], "text"));
}

TEST(JsonNode, WalksMembersInOrderAndLetsTheLastDuplicateWin) {
  const JsonDocument json(R"({"a":1,"b":[2.9,"-3",1e30],"a":4})");
  std::string names;
  for (const JsonNode member : json) names += member.name();
  EXPECT_EQ(names, "aba");
  EXPECT_EQ(json["a"].asInt(), 4);
  // Conversion to int cuts 2.9 to 2, parses the text "-3" and clamps 1e30 to the largest int.
  EXPECT_EQ(json["b"].as<std::vector<int>>(), (std::vector{2, -3, std::numeric_limits<int>::max()}));

  int kept = 7;
  json["missing"].read("deeper", kept);
  EXPECT_EQ(kept, 7);
}

TEST(JsonNode, BadOrBottomlessTextHasNoRoot) {
  EXPECT_FALSE(JsonDocument(""));
  EXPECT_FALSE(JsonDocument("{\"a\":"));
  EXPECT_FALSE(JsonDocument(std::string(100000, '[') + std::string(100000, ']')));
  // The depth limit counts only real nesting: these 1000 brackets sit inside a string, behind an
  // escaped quote that must not be taken for its end.
  EXPECT_TRUE(JsonDocument("[\"\\\"" + std::string(1000, '[') + "\"]"));
}

// A surrogate escape without its partner stands for U+FFFD, so that one odd name does not cost the whole reply.
TEST(JsonNode, ReadsALoneSurrogateAsTheReplacementCharacter) {
  // A high half followed by another high half stands alone, while the second one still joins the
  // low half after it: D800 D800 DC00 gives U+FFFD and then U+10000.
  const std::pair<const char*, const char*> cases[] = {
      {R"("a\ud800b")", "a\uFFFDb"},
      {R"("\uDFFF")", "\uFFFD"},
      {R"("\uD800\uD800\uDC00")", "\uFFFD\U00010000"},
      {R"("\uD83D\uDE00\uDE00")", "\U0001F600\uFFFD"},
      {R"("\uD800\n")", "\uFFFD\n"},
      {R"("\\uD800")", "\\uD800"},  // an escaped backslash, and then plain text
      {R"("\u00e9\uD800")", "\u00e9\uFFFD"},
  };
  for (const auto& [json, text] : cases) EXPECT_EQ(JsonDocument(json).asString(), text) << json;
  EXPECT_FALSE(JsonDocument(R"("\uD80")"));
}

TEST(JsonWriter, KeepsOrderAndTypesAndEscapesText) {
  JsonObject object{{"z", "引号\"\n"}, {"n", 5}, {"x", 5.0F}, {"rate", 0.3F}, {"ok", true}};
  // JSON has no NaN, so the writer puts 0.0 in its place.
  object.add("ids", std::vector{1, 2}).merge({}).merge({{"inner", JsonObject{{"nan", std::nan("")}}}});
  EXPECT_EQ(object.text(), R"({"z":"引号\"\n","n":5,"x":5.0,"rate":0.3,"ok":true,"ids":[1,2],"inner":{"nan":0.0}})");
}
