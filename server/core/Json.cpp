/*
 * Keeps a JSON value in a variant and leaves the grammar of the text to RapidJSON. Parsing runs
 * from the reader through ExactNumbers into a RapidJSON document, which JsonCodec then copies into
 * Json values; writing visits the variant with the same codec. Reading accessors do not throw on a
 * missing key or a wrong type but give a fallback, so lookups can be chained without checks.
 * Changing a value with set or add turns it into the container it needs.
 */
#include "server/core/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

#include "net/wire/DataCompressionUtil.h"
#include "net/wire/Decimal.h"

namespace server {
namespace {

// Values are walked recursively, so what comes from outside must not nest without end.
constexpr int kMaxDepth = 32;

}  // namespace

// Serves both directions: read is static and fills a Json, while an instance is the visitor that
// writes one to `out`. Only reading checks the depth; a value built in code is written however
// deep it is.
struct JsonCodec {
  static bool read(const rapidjson::Value& source, Json& json, int depth) {
    // The root is at depth 0, so a value inside 32 nested containers is still accepted and one
    // inside 33 makes the whole text fail.
    if (depth > kMaxDepth) return false;
    if (source.IsObject()) {
      auto& members = json.value_.emplace<Json::Object>();
      for (auto member = source.MemberBegin(); member != source.MemberEnd(); ++member) {
        // Duplicate keys are all kept, in the order of the text. Lookups find the first, and
        // writing puts out every one.
        members.push_back({{member->name.GetString(), member->name.GetStringLength()}, {}});
        if (!read(member->value, members.back().value, depth + 1)) return false;
      }
    } else if (source.IsArray()) {
      auto& items = json.value_.emplace<Json::Array>();
      for (const auto& item : source.GetArray()) {
        if (!read(item, items.emplace_back(), depth + 1)) return false;
      }
    } else if (source.IsString()) {
      json.value_.emplace<std::string>(source.GetString(), source.GetStringLength());
    } else if (source.IsInt64()) {
      // Must come before the IsNumber test, which is also true for whole numbers and would turn
      // large ones into rounded doubles.
      json.value_ = source.GetInt64();
    } else if (source.IsNumber()) {
      json.value_ = source.GetDouble();
    } else if (source.IsBool()) {
      json.value_ = source.GetBool();
    }
    // A null matches no branch and leaves the Json as it was constructed, which is null.
    return true;
  }

  rapidjson::Writer<rapidjson::StringBuffer>& out;

  void operator()(std::monostate) const { out.Null(); }
  void operator()(bool flag) const { out.Bool(flag); }
  void operator()(int64_t number) const { out.Int64(number); }
  // RapidJSON's writer refuses infinity and NaN and would put out no value at all, leaving the
  // text malformed, so 0 stands in for them.
  void operator()(double number) const { out.Double(std::isfinite(number) ? number : 0); }
  void operator()(const std::string& text) const {
    out.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  }
  void operator()(const Json::Array& items) const {
    out.StartArray();
    for (const Json& item : items) std::visit(*this, item.value_);
    out.EndArray();
  }
  void operator()(const Json::Object& members) const {
    out.StartObject();
    for (const auto& [key, value] : members) {
      (*this)(key);
      std::visit(*this, value.value_);
    }
    out.EndObject();
  }
};

Json::Json() = default;
Json::Json(std::initializer_list<Member> members) : value_(Object(members)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(double number) : value_(number) {}
Json::Json(std::in_place_t, bool flag) : value_(flag) {}
Json::Json(std::in_place_t, int64_t number) : value_(number) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::object() { return Json(std::initializer_list<Member>()); }
Json Json::array() { return Json(Array()); }

namespace {

// Builds the document, but reads each number itself, exactly. RapidJSON's own exact reading goes wrong on some tiny
// numbers with many digits, which come out huge or not a number.
class ExactNumbers : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ExactNumbers> {
 public:
  explicit ExactNumbers(rapidjson::Document& document) : document_(document) {}

  bool Null() { return document_.Null(); }
  bool Bool(bool value) { return document_.Bool(value); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    const std::string_view number(text, length);
    // Without a point or exponent the number is tried as an int64 first: 12 stays whole, 12.0
    // becomes a double. 9223372036854775808 is one too large for int64 and falls through to the
    // double below.
    if (number.find_first_of(".eE") == std::string_view::npos) {
      if (int64_t whole = 0; std::from_chars(number.begin(), number.end(), whole).ec == std::errc()) {
        return document_.Int64(whole);
      }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
    if (error == std::errc::result_out_of_range) {
      // Too small is nothing; too large is an error, as it is to RapidJSON.
      const size_t exponent = number.find_first_of("eE");
      // 1e-400 has a minus after its exponent sign and becomes 0, while 1e400 returns false, which
      // stops the reader and fails the parse. Reading one past the "e" is within bounds because
      // the reader has already checked the number's grammar.
      if (exponent == std::string_view::npos || number[exponent + 1] != '-') return false;
      return document_.Double(number.starts_with('-') ? -0.0 : 0.0);
    }
    return error == std::errc() && end == number.end() && document_.Double(value);
  }
  bool String(const char* text, rapidjson::SizeType length, bool copy) { return document_.String(text, length, copy); }
  bool StartObject() { return document_.StartObject(); }
  bool Key(const char* text, rapidjson::SizeType length, bool copy) { return document_.Key(text, length, copy); }
  bool EndObject(rapidjson::SizeType members) { return document_.EndObject(members); }
  bool StartArray() { return document_.StartArray(); }
  bool EndArray(rapidjson::SizeType items) { return document_.EndArray(items); }

 private:
  rapidjson::Document& document_;
};

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
  // The iterative flag keeps the reader itself from recursing, so deeply nested input reaches the
  // depth check in JsonCodec::read instead of exhausting the stack. Invalid UTF-8 is refused, and
  // numbers arrive as text for RawNumber.
  constexpr unsigned kFlags =
      rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
  rapidjson::Document document;
  bool parsed = false;
  const auto generate = [&](rapidjson::Document& target) {
    rapidjson::MemoryStream bytes(text.data(), text.size());
    // This stream skips a UTF-8 byte order mark at the start. The memory stream beneath it stops
    // at the given length, so the text needs no terminating zero.
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
    ExactNumbers handler(target);
    // Populate does not report failure, and the document then stays null just as it does for the
    // valid text "null". The flag tells the two apart.
    return parsed = !rapidjson::Reader().Parse<kFlags>(stream, handler).IsError();
  };
  document.Populate(generate);
  Json json;
  if (!parsed || !JsonCodec::read(document, json, 0)) return std::nullopt;
  return json;
}

std::optional<Json> Json::unpack(std::string_view packed) { return parse(DataCompressionUtil::unpack(packed)); }

bool Json::isNull() const { return std::holds_alternative<std::monostate>(value_); }
bool Json::isObject() const { return std::holds_alternative<Object>(value_); }
bool Json::isArray() const { return std::holds_alternative<Array>(value_); }
bool Json::isString() const { return std::holds_alternative<std::string>(value_); }

// True also for a key that holds null, which operator[] cannot tell from a missing one.
bool Json::has(std::string_view key) const { return std::ranges::count(members(), key, &Member::key) > 0; }

// A missing key, or a value that is no object, yields a shared null, so json["a"]["b"] works even
// without an "a". A reference to a real member lasts only until the object is changed.
const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  const auto found = std::ranges::find(members(), key, &Member::key);
  return found == members().end() ? kNull : found->value;
}

const Json::Array& Json::items() const {
  static const Array kNone;
  return isArray() ? std::get<Array>(value_) : kNone;
}

const Json::Object& Json::members() const {
  static const Object kNone;
  return isObject() ? std::get<Object>(value_) : kNone;
}

int Json::asInt() const {
  using Limits = std::numeric_limits<int>;
  // Clamps instead of wrapping: 3000000000 comes out as 2147483647.
  return static_cast<int>(std::clamp<int64_t>(asLong(), Limits::min(), Limits::max()));
}

int64_t Json::asLong() const {
  if (const auto* number = std::get_if<int64_t>(&value_)) return *number;
  return isString() ? Decimal::toInt64(asString()) : Decimal::truncate64(asDouble());
}

double Json::asDouble() const {
  // Whole numbers beyond 2^53 may be rounded here; asLong returns them exactly.
  if (const auto* number = std::get_if<int64_t>(&value_)) return static_cast<double>(*number);
  const auto* stored = std::get_if<double>(&value_);
  const double number = stored ? *stored : Decimal::toDouble(asString());
  return std::isfinite(number) ? number : 0;
}

// Stricter than asLong, for callers that must tell a number from anything else: the text "12"
// gives 12, but "12a", "+12", an empty text and the double 12.0 give nothing.
std::optional<int64_t> Json::asWholeNumber() const {
  if (const auto* number = std::get_if<int64_t>(&value_)) return *number;
  const auto* text = std::get_if<std::string>(&value_);
  if (!text) return std::nullopt;
  int64_t number = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

bool Json::asBool() const {
  // The stored flag has to be looked at first, because neither asString nor asLong reads a bool.
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
  return asString() == "true" || asLong() != 0;
}

const std::string& Json::asString() const {
  static const std::string kEmpty;
  return isString() ? std::get<std::string>(value_) : kEmpty;
}

Json& Json::set(std::string_view key, Json value) {
  // Anything other than an object is discarded and replaced by an empty one. An existing key keeps
  // its place among the members, and a new key goes to the end.
  auto& members = isObject() ? std::get<Object>(value_) : value_.emplace<Object>();
  if (const auto found = std::ranges::find(members, key, &Member::key); found != members.end()) {
    found->value = std::move(value);
  } else {
    members.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

Json& Json::add(Json item) {
  (isArray() ? std::get<Array>(value_) : value_.emplace<Array>()).push_back(std::move(item));
  return *this;
}

// Objects are merged key by key, and everything else is replaced whole, arrays included.
// {"a":{"x":1,"y":2}} merged with {"a":{"y":3}} gives {"a":{"x":1,"y":3}}. A null in the changes
// is stored as null and does not remove the key.
Json& Json::merge(const Json& changes) {
  for (const auto& [key, change] : changes.members()) {
    const Json& old = (*this)[key];
    set(key, old.isObject() && change.isObject() ? Json(old).merge(change) : change);
  }
  return *this;
}

// Objects match in part, at every level of nested objects: {"a":1,"b":2} holds {"a":1}. Other
// values, arrays among them, must be equal in full. An empty pattern object matches any object.
bool Json::holds(const Json& pattern) const {
  if (!pattern.isObject()) return *this == pattern;
  return isObject() && std::ranges::all_of(pattern.members(), [this](const Member& wanted) {
           return has(wanted.key) && (*this)[wanted.key].holds(wanted.value);
         });
}

std::string Json::text() const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  std::visit(JsonCodec{writer}, value_);
  // The explicit size spares a second scan for the end of the text.
  return {buffer.GetString(), buffer.GetSize()};
}

std::string Json::packed() const { return DataCompressionUtil::pack(text()); }

bool Json::operator==(const Json& other) const {
  const auto isNumber = [](const Json& json) {
    return std::holds_alternative<int64_t>(json.value_) || std::holds_alternative<double>(json.value_);
  };
  if (value_.index() != other.value_.index()) {
    // A whole number and a double are compared by value, so 1 equals 1.0; other values of
    // different types are unequal.
    return isNumber(*this) && isNumber(other) && asDouble() == other.asDouble();
  }
  // Holding each other means having the same keys with equal values, so the order of members does
  // not matter. In arrays the order counts.
  if (isObject()) return holds(other) && other.holds(*this);
  return isArray() ? items() == other.items() : text() == other.text();
}

std::ostream& operator<<(std::ostream& out, const Json& json) { return out << json.text(); }

}  // namespace server
