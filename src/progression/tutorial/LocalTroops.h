#pragma once

class CreatorInfoBean;

// The troop types that the tutorial shows before the server has defined any.
namespace LocalTroops {

inline constexpr int kRifleman = 11;
inline constexpr int kStuart = 12;
inline constexpr int kPanzergrenadier = 17;
inline constexpr int kMachineGunner = 18;
inline constexpr int kPanzerIV = 20;
inline constexpr int kMilitia = 50;

// Reads the type's file, unless the player state has a definition of that id.
void ensureDefined(int cardId);
// An unlocked card without trained troops.
CreatorInfoBean* createCard(int cardId, int level);

}  // namespace LocalTroops
