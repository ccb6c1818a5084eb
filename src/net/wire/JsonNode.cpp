#include "net/wire/JsonNode.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>

#include "net/wire/Decimal.h"

namespace {

// Parsing and writing both recurse, so a peer must not choose the depth.
constexpr int kMaxDepth = 128;

bool isTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

std::string_view textOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

}  // namespace

bool JsonNode::isNull() const { return value_ && value_->IsNull(); }
bool JsonNode::isBool() const { return value_ && value_->IsBool(); }
bool JsonNode::isNumber() const { return value_ && value_->IsNumber(); }
bool JsonNode::isString() const { return value_ && value_->IsString(); }
bool JsonNode::isArray() const { return value_ && value_->IsArray(); }
bool JsonNode::isObject() const { return value_ && value_->IsObject(); }

JsonNode JsonNode::operator[](std::string_view name) const {
  if (!isObject()) return {};
  for (std::size_t i = size(); i-- > 0;) {
    if (const JsonNode member = at(i); member.name() == name) return member;
  }
  return {};
}

JsonNode JsonNode::at(std::size_t index) const {
  if (index >= size()) return {};
  if (isArray()) return (*value_)[static_cast<rapidjson::SizeType>(index)];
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
  return value_ && value_->IsInt64() ? value_->GetInt64() : Decimal::truncate64(asDouble());
}

float JsonNode::asFloat() const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(asDouble(), -kLargest, kLargest));
}

double JsonNode::asDouble() const {
  if (isNumber()) return value_->GetDouble();
  if (isString()) return Decimal::toDouble(textOf(*value_));
  return value_ && value_->IsTrue() ? 1 : 0;
}

bool JsonNode::asBool() const { return (isString() && textOf(*value_) == "true") || asDouble() != 0; }

std::string JsonNode::asString() const {
  if (isString()) return std::string(textOf(*value_));
  return isNumber() || isBool() ? toJson() : std::string();
}

std::string JsonNode::toJson() const {
  if (!value_) return {};
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value_->Accept(writer);
  return {buffer.GetString(), buffer.GetSize()};
}

JsonDocument::JsonDocument(std::string_view text) : document_(std::make_unique<rapidjson::Document>()) {
  if (text.empty()) {
    errorCode_ = rapidjson::kParseErrorDocumentEmpty;
  } else if (isTooDeep(text)) {
    errorCode_ = rapidjson::kParseErrorTermination;
  } else {
    errorCode_ = document_->Parse(text.data(), text.size()).GetParseError();
  }
  if (errorCode_ == 0) JsonNode::operator=(JsonNode(*document_));
}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;
