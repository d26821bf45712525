#pragma once

#include <QJsonObject>

#include <cstdint>

namespace tessaron::standin {

struct BarsAsOf;
struct MarketSector;
struct Security;
struct SignalSeries;

struct PvaSettings {
    int period = 20; // sessions of the average volume
    double volMultiplier = 1.5; // times the average that confirms a move
    double minChangePct = 1.0; // the smallest move
};

// The price-and-volume row of the last session (series is asOf's bars): the
// day's move against its volume and the average volume of the period's
// sessions before. A move under minChangePct is "neutral"; volume at
// volMultiplier times the average or more confirms a move. While the session
// is live the volume so far is projected to the full day, "sessionPace" tells
// how much of the day has traded and a stock without a trade yet is "stale".
QJsonObject pvaRow(
    const SignalSeries &series, const QJsonObject &rowBase, const BarsAsOf &asOf, const PvaSettings &settings = {});

// The company's size at the price: market value of the listed and of the
// freely traded shares, and its tier ("high" from 25 arba, "mid" from 5).
QJsonObject capitalizationSection(
    const Security &security, const MarketSector &sector, double price, std::uint64_t seed);

// Shares that trade freely: none of a promoter line, all units of a fund or
// debenture, a seeded part of an ordinary company's.
qint64 floatedShares(const Security &security, const MarketSector &sector, std::uint64_t seed);

} // namespace tessaron::standin
