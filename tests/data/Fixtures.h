/*
 * Gives the data tests a player, troop types and cards by way of the reply parsers; defineTroops
 * goes first, since cards name their types by number.
 */
#pragma once

#include <gmock/gmock.h>

#include "data/MyGameInfo.h"
#include "data/replies/UnitReplies.h"
#include "net/wire/DataCompressionUtil.h"

inline MyGameInfo& player() { return *MyGameInfo::getInstance(); }

// Troop types 11 (armed, two stars) and 12 (unarmed, one star).
inline void defineTroops() {
  // The parser expects a packed reply, hence the call to pack.
  MyJsonUtil::parseUnitBeans(DataCompressionUtil::pack(R"([
      {"cid":11,"r":2,"oh":90,"bh":10,"uhr":1,"oc":5,"bc":2,"ucr":1,"ct":10,"uctc":-1,"manoMaxCount":40,
       "reinforceCapacity":3,"stateArray":{"as":{"bt":{"abi":{"od":7}}}}},
      {"cid":12}])"));
}

inline void giveCards(std::string_view json) { MyJsonUtil::parseCreatorStyle(DataCompressionUtil::pack(json)); }
