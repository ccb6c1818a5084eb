#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/records/RankRecords.h"
#include "data/records/SocialRecords.h"

class JsonNode;

// Mail, relations, the profile, rankings and battle records. Bad JSON gives an empty list or record; an absent key
// leaves the record's default.
namespace MyJsonUtil {

MailSessionBean parseMailSessionBean(JsonNode value);
// Adds the messages to their conversation in `sessions`, which is made if need be, and gives it; null for bad JSON.
MailBean* parseMailBean(std::string_view text, std::vector<MailBean>& sessions);
std::vector<GagBean> parseGagBeans(std::string_view text);

// The master is listed twice: where the reply has him, and last.
std::vector<RelationShipBean> parseShiTu(std::string_view text);
// Loads the sheets that the reply names.
InviteBean parseInviteBean(std::string_view text);
PersonalBeanQRN parseInfoBean(std::string_view text);

// The firework's number; -1 for none.
int parseLoadSpeak(std::string_view text);
std::optional<PlayerLoudSpeaker> parsePlayerLoudSpeakerDetail(std::string_view text);

// Loads the sheets that the reply names.
std::vector<TabsBean> parseTabBeans(std::string_view text);
Ranking parseTopRank(std::string_view text);
// Who attacked the player.
std::vector<MatchInfoBean> parseMatches(std::string_view text);
// The computer's waves: nickname, power and troops only.
std::vector<MatchInfoBean> parseDefendList(std::string_view text);

}  // namespace MyJsonUtil
