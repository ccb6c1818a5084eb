/*
 * Checks base64, zlib streams and gzip against fixed bytes and by round trips, and feeds the
 * decoders damaged and oversized input.
 */
#include <gtest/gtest.h>

#include "net/wire/CryptologyUtil.h"
#include "net/wire/DataCompressionUtil.h"

using namespace DataCompressionUtil;
using namespace std::string_literals;

TEST(Base64, MatchesTheStandardVectors) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                                                       {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\0\xff\xfe"s, "AP/+"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(CryptologyUtil::encode64(bytes), text);
    EXPECT_EQ(CryptologyUtil::decode64(text), bytes);
  }
  EXPECT_EQ(CryptologyUtil::decode64("Zm9vYmE"), "fooba");
  // Decoding stops at the first padding, so the group behind it is dropped.
  EXPECT_EQ(CryptologyUtil::decode64("Zm8=Zm9v"), "fo");
}

TEST(Compression, LeavesTheStreamUnfinished) {
  // A sync flush ends the output with an empty stored block, 00 00 FF FF, and no checksum follows;
  // even empty text gives seven bytes.
  EXPECT_EQ(compressData(""), "\x78\xDA\0\0\0\xFF\xFF"s);
  EXPECT_TRUE(compressData("{\"cmd\":\"gameData.getMyself\"}").ends_with("\0\0\xFF\xFF"s));
}

TEST(Compression, RoundTripsAcrossChunks) {
  std::string noise;
  // The top byte of each state gives noise that hardly shrinks; unsigned overflow simply wraps.
  for (unsigned state = 1; noise.size() < 100000;)
    noise += static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
  EXPECT_EQ(unpack(pack(noise)), noise);
  EXPECT_EQ(gzipUnCompress(gzipCompress(noise).value()), noise);
}

TEST(Compression, SurvivesGarbageAndBombs) {
  EXPECT_EQ(unCompressData("not a stream"), "");
  EXPECT_EQ(unpack(pack(std::string(1000000, 'a')), 100).size(), 100U);
  EXPECT_FALSE(gzipUnCompress(gzipCompress("cut short").value().substr(0, 3)));
}
