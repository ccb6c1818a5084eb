#pragma once

// A promotion's diamonds travel as this plus their number, which tells them from its glory.
inline constexpr int kDiamondPrizeBase = 600000;
