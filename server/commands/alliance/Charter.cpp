/*
 * Checks what a player wants to do with an alliance before a command acts on it. A command that
 * needs a role is wrapped by forRole when the routes are built, and its body then runs with an
 * alliance that exists. The checks of the texts change nothing, so founding can run them before it
 * takes any payment.
 */
#include "server/commands/alliance/Charter.h"

#include <algorithm>
#include <array>

#include "data/rules/Names.h"
#include "net/wire/ChatFraming.h"
#include "server/core/Request.h"
#include "server/model/Words.h"

namespace server {
namespace {

// 8 and 40 Chinese characters.
constexpr size_t kMaxNameBytes = 24;
constexpr size_t kMaxDeclarationBytes = 120;

constexpr std::array<std::string_view, 4> kEmblems{"unionEmblem1.png", "unionEmblem2.png", "unionEmblem3.png",
                                                   "unionEmblem4.png"};

}  // namespace

// The alliance and the role are looked up when a request comes, not when the route is added. A
// smaller number is a higher role, which is why a greater one is refused.
Routes::Handler forRole(int lowestRole, void (*handler)(Request&, Alliance&)) {
  return [lowestRole, handler](Request& request) {
    Alliance* alliance = allianceOf(request.player);
    if (!alliance) return request.refuse("您还没有加入联盟");
    if (roleOf(request.player) > lowestRole) return request.refuse("您的职位没有这项权限");
    handler(request, *alliance);
  };
}

// Otherwise the result is the message to show to the player.
const char* objectionToName(World& world, std::string_view name) {
  if (name.empty()) return "联盟名称不能为空";
  if (Names::hasControlCharacter(name)) return "联盟名称中不能有控制字符";
  // The name is also the key of the alliance's chat channel.
  if (!isFitToShow(world, name, kMaxNameBytes) || name == wire::kWorldChannel) return "这个联盟名称不能使用";
  return findAllianceNamed(world, name) ? "这个联盟名称已经有人使用了" : nullptr;
}

bool isFitDeclaration(const World& world, std::string_view text) {
  return text.empty() || isFitToShow(world, text, kMaxDeclarationBytes);
}

bool isEmblem(std::string_view picture) { return std::ranges::count(kEmblems, picture) > 0; }

// Call it after the membership has changed, as the details are read at this moment. A member who
// is offline is passed over.
void pushOwnAlliance(Player& member) {
  if (member.isOnline()) member.push("push.unionApplyApproveResult", ownAllianceDetails(member));
}

}  // namespace server
