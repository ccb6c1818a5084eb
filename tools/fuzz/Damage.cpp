// The mutator of the fuzzers whose input is a JSON message. It changes one value, inside packed texts too, and leaves
// the message well-formed and its route intact: random bytes would rarely get past the parser.

#include <limits>
#include <random>

#include "server/core/Json.h"

using server::Json;

namespace {

// Goes down one path from the root and changes what it meets at the end. All choices come from the
// seed, so the same seed and message give the same result.
class Vandal {
 public:
  explicit Vandal(unsigned seed) : random_(seed) {}

  // An object with members is never replaced as a whole, so such a root stays an object. Arrays
  // and strings that hold JSON are, one time in eight.
  Json damage(const Json& value) {
    if (!value.members().empty()) return damageMember(value);
    if (!value.items().empty() && below(8) != 0) return damageItem(value.items());
    if (value.isString() && below(8) != 0) {
      // What was packed is packed again, so the damage lies inside a text that still unpacks.
      if (const auto packed = Json::unpack(value.asString())) return damage(*packed).packed();
      if (const auto inner = Json::parse(value.asString())) return damage(*inner).text();
    }
    return oddity(value);
  }

 private:
  size_t below(size_t count) { return random_() % count; }

  Json damageMember(const Json& object) {
    const Json::Member& victim = object.members()[below(object.members().size())];
    Json result = Json::object();
    for (const Json::Member& member : object.members()) {
      // The victim is known by its address, not its key. A chosen "cmd" is copied unchanged, at
      // any depth.
      if (&member != &victim || member.key == "cmd") {
        // Of ten chosen members, about one is left out.
        result.set(member.key, member.value);
      } else if (below(10) != 0) {
        result.set(member.key, damage(member.value));
      }
    }
    return result;
  }

  // Works on a copy: one case in six removes an item, one repeats it at the end, four damage it.
  Json damageItem(Json::Array items) {
    const auto victim = items.begin() + static_cast<ptrdiff_t>(below(items.size()));
    switch (below(6)) {
      case 0: items.erase(victim); break;
      case 1: items.push_back(Json(*victim)); break;
      default: *victim = damage(*victim);
    }
    return items;
  }

  Json oddity(const Json& value) {
    using Int = std::numeric_limits<int>;
    // The 64-bit 1 widens the sum: 2147483647 becomes 2147483648 instead of overflowing.
    const Json oddities[] = {0,
                             -1,
                             below(100),
                             value.asInt() + int64_t{1},
                             value.asInt() - int64_t{1},
                             Int::max(),
                             Int::min(),
                             std::numeric_limits<int64_t>::max(),
                             0.5,
                             -1e300,
                             true,
                             false,
                             "",
                             "%s%n",
                             "../x.png",
                             std::string(300, 'x'),
                             Json(),
                             Json::array(),
                             Json::object()};
    return oddities[below(std::size(oddities))];
  }

  std::mt19937 random_;
};

}  // namespace

// Input that does not parse becomes a null value, which turns into an oddity.
extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t capacity, unsigned seed) {
  const std::string text = Vandal(seed).damage(Json::parse({data, size}).value_or(Json())).text();
  // A result that does not fit leaves the buffer as it was.
  return text.size() <= capacity ? text.copy(data, capacity) : size;
}
