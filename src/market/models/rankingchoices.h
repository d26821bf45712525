#pragma once

#include <QList>
#include <QString>

namespace tessaron {

// What a server-computed ranking measures; each carries its REST path segment.
enum class RankingType { gainers, losers, turnover, volume, transactions };

// The period of a ranking; its value is both the REST "range" and the label.
enum class TopTradersRange { d1, w1, m1, m3, m6, y1 };

// The sector of a ranking; `all` is never sent.
enum class TopTradersSector {
    all,
    banking,
    developmentBank,
    finance,
    microfinance,
    lifeInsurance,
    nonLifeInsurance,
    hydroPower,
    manufacturing,
    hotelTourism,
    investment,
    trading,
    mutualFund,
    others,
};

namespace rankingchoices {
QString pathSegment(RankingType type); // "gainers"
QString value(TopTradersRange range); // "1D"
QString restValue(TopTradersSector sector); // "hydro_power"; "all" for all
QString label(TopTradersSector sector); // "Hydro Power"
QString toString(RankingType type); // "RankingType.gainers"
QString toString(TopTradersRange range); // "TopTradersRange.d1"
QString toString(TopTradersSector sector); // "TopTradersSector.all"
// Every member in picker order.
const QList<RankingType> &rankingTypes();
const QList<TopTradersRange> &ranges();
const QList<TopTradersSector> &sectors();
} // namespace rankingchoices

} // namespace tessaron
