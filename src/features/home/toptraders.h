#pragma once

#include "features/models/rankingchoices.h"

#include <QString>

namespace tessaron {

// The top traders page's five tabs: gainers, losers, turnover, volume and
// trades. An index from a link is clamped into them, never trusted.
namespace toptraders {

inline constexpr int TabCount = 5;

int clampTab(int index);
RankingType rankingType(int tab);
// The "CH%" cell: "3.50%" on the gainers and losers tabs, "+0.00%" on the others.
QString percentText(int tab, double percent);

} // namespace toptraders

} // namespace tessaron
