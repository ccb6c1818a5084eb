/*
 * Parses JSON text into a RapidJSON document and reads it through light views that point into it.
 * A text passes a depth check and a repair of surrogate escapes before the parser sees it, and the
 * root view is set only when parsing succeeds. Lookups on an absent or unsuitable node give
 * another absent node, so chains need no checks between steps. The numeric readers lean on one
 * another: int goes through int64, and float, bool and fractional values go through double.
 */
#include "net/wire/JsonNode.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "net/wire/Decimal.h"

namespace {

// Parsing and writing both recurse, so a peer must not choose the depth.
constexpr int kMaxDepth = 128;

// Counts open brackets without parsing, skipping those inside strings. Malformed text may drive
// the depth below zero, which does no harm: the parser stops at the first stray closing bracket.
bool isTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // The escaped character is skipped so that \" does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      // 128 nested containers pass, the 129th does not.
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// "\\u" and four hexadecimal digits.
constexpr std::size_t kEscapeSize = 6;

// The UTF-16 unit that the escape at `at` stands for; -1 when there is no such escape.
int escapedUnit(std::string_view text, std::size_t at) {
  // The length is tested first because substr throws when `at` lies beyond the end, as it can when
  // a high surrogate closes the text.
  if (at + kEscapeSize > text.size() || text.substr(at, 2) != "\\u") return -1;
  const char* digits = text.data() + at + 2;
  unsigned unit = 0;
  const auto [end, error] = std::from_chars(digits, text.data() + at + kEscapeSize, unit, 16);
  return error == std::errc() && end == text.data() + at + kEscapeSize ? static_cast<int>(unit) : -1;
}

bool isHighSurrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A surrogate escape without its partner stands for no character, and the parser would refuse the whole text for it.
// It becomes "\uFFFD", the character that says one was lost; the text keeps its length. Empty when nothing changes.
std::string withoutLoneSurrogates(std::string_view text) {
  std::string mended;
  for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
    const int unit = escapedUnit(text, at);
    if (isHighSurrogate(unit) && isLowSurrogate(escapedUnit(text, at + kEscapeSize))) {
      at += 2 * kEscapeSize;
      continue;
    }
    if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      // The copy is made at the first repair only. The scan stays on the original text, and its
      // positions fit the copy because four digits replace four.
      if (mended.empty()) mended = text;
      mended.replace(at + 2, kEscapeSize - 2, "FFFD");
    }
    // Past the whole escape, so that the second character of "\\" never starts one.
    at += unit < 0 ? 2 : kEscapeSize;
  }
  return mended;
}

std::string_view textOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

}  // namespace

// An absent node answers false to all of these, so it differs from a JSON null, which exists.
bool JsonNode::isNull() const { return value_ && value_->IsNull(); }
bool JsonNode::isBool() const { return value_ && value_->IsBool(); }
bool JsonNode::isNumber() const { return value_ && value_->IsNumber(); }
bool JsonNode::isString() const { return value_ && value_->IsString(); }
bool JsonNode::isArray() const { return value_ && value_->IsArray(); }
bool JsonNode::isObject() const { return value_ && value_->IsObject(); }

JsonNode JsonNode::operator[](std::string_view name) const {
  if (!isObject()) return {};
  // Walks backwards so that the last of several equal names wins; each lookup is linear in the
  // number of members.
  for (std::size_t i = size(); i-- > 0;) {
    if (const JsonNode member = at(i); member.name() == name) return member;
  }
  return {};
}

JsonNode JsonNode::at(std::size_t index) const {
  if (index >= size()) return {};
  if (isArray()) return (*value_)[static_cast<rapidjson::SizeType>(index)];
  // The size check above leaves only objects here, as size() is 0 for anything but a container.
  // The name is a view into the document, not a copy.
  const auto& member = *(value_->MemberBegin() + static_cast<std::ptrdiff_t>(index));
  return {member.value, textOf(member.name)};
}

std::size_t JsonNode::size() const {
  if (isArray()) return value_->Size();
  return isObject() ? value_->MemberCount() : 0;
}

int JsonNode::asInt() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t JsonNode::asInt64() const {
  if (isString()) return Decimal::toInt64(textOf(*value_));
  // Integers are taken directly, since a double would lose digits above 2^53. The rest goes
  // through double: 2.9 gives 2, true gives 1, and an unsigned value above the 64-bit maximum is
  // held at it.
  return value_ && value_->IsInt64() ? value_->GetInt64() : Decimal::truncate64(asDouble());
}

float JsonNode::asFloat() const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Clamped first, because casting a double outside float's range is undefined.
  return static_cast<float>(std::clamp(asDouble(), -kLargest, kLargest));
}

double JsonNode::asDouble() const {
  if (isNumber()) return value_->GetDouble();
  if (isString()) return Decimal::toDouble(textOf(*value_));
  return value_ && value_->IsTrue() ? 1 : 0;
}

// Tested as a double so that 0.5 counts as true. Of the texts, "true" and those that read as a
// nonzero number are true; "yes" is false.
bool JsonNode::asBool() const { return (isString() && textOf(*value_) == "true") || asDouble() != 0; }

std::string JsonNode::asString() const {
  if (isString()) return std::string(textOf(*value_));
  // Strings were handled above because toJson() would give them with quotes and escapes.
  return isNumber() || isBool() ? toJson() : std::string();
}

std::string JsonNode::toJson() const {
  if (!value_) return {};
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value_->Accept(writer);
  return {buffer.GetString(), buffer.GetSize()};
}

// The depth check must come before Parse, which recurses. The repaired text may die after its
// branch, since Parse copies strings into the document.
JsonDocument::JsonDocument(std::string_view text) : document_(std::make_unique<rapidjson::Document>()) {
  if (text.empty()) {
    errorCode_ = rapidjson::kParseErrorDocumentEmpty;
  } else if (isTooDeep(text)) {
    errorCode_ = rapidjson::kParseErrorTermination;
  } else if (const std::string mended = withoutLoneSurrogates(text); !mended.empty()) {
    errorCode_ = document_->Parse(mended.data(), mended.size()).GetParseError();
  } else {
    errorCode_ = document_->Parse(text.data(), text.size()).GetParseError();
  }
  // Assigns the base part, making this object the view of its own root. The document sits on the
  // heap, so that address survives a move.
  if (errorCode_ == 0) JsonNode::operator=(JsonNode(*document_));
}

// Defined here, where rapidjson::Document is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;
