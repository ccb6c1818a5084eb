#pragma once

class Node;
struct Ranking;

namespace Rankings {

// The column beside the player's own ranking: the next military rank with its prize, over those already reached.
void addPromotion(Node& page, const Ranking& ranking);

}  // namespace Rankings
