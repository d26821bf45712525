#pragma once

#include "features/market_scanner/marketscannermodels.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The level scanner's per-row rules: what a card, a sheet, a ladder and a
// desktop column read from a row. Pure functions of the row's JSON (and,
// where named, the query); colours are tone names (see marketscannerwording.h).
namespace tessaron::scanrows {

struct Metric {
    QString label;
    QString value;
    bool operator==(const Metric &) const = default;
};

struct Badge {
    QString label;
    QString tone;
    bool operator==(const Badge &) const = default;
};

struct BigStat {
    QString label;
    QString value;
    QString tone;
    bool operator==(const BigStat &) const = default;
};

// A card's labelled figures, in order.
QList<Metric> metricsFor(MarketScannerKind kind, const MarketScannerRow &row);
std::optional<Badge> primaryBadge(MarketScannerKind kind, const MarketScannerRow &row);
QString rowAccent(MarketScannerKind kind, const MarketScannerRow &row);
// "breakout", "breakdown", "near" or empty, from the row's boolean flags.
QString rowSignal(const ScanFields &json);
// The sheet header's third figure.
BigStat headerThirdStat(MarketScannerKind kind, const MarketScannerRow &row);

// Pivot levels by lower-case key, positive prices only, in the map's order
// (ScanFields::members); of two spellings of a level the later counts.
QList<std::pair<QString, double>> pivotLevelMap(const OrderedMembers &levels);
std::optional<double> pivotLevelPrice(const OrderedMembers &levels, const QString &key);
// The band that holds the price ("between_pp_r1"), as sent or derived from the levels.
QString pivotZoneKey(const MarketScannerRow &row);
// "Between PP and R1", "Above R3", "Below S2"; none for any other zone.
std::optional<QString> wordPivotZone(const QString &zone);
std::optional<QString> pivotZone(const MarketScannerRow &row);

struct PivotLevel {
    QString label;
    double price = 0;
    QString tone;
    bool operator==(const PivotLevel &) const = default;
};

// The stock sheet's pivot ladder: R5..R1, PP, S1..S5 as present, top to bottom.
struct PivotLadder {
    QList<PivotLevel> levels;
    int nearest = -1;
    std::optional<PivotLevel> nextResistance;
    std::optional<PivotLevel> nextSupport;
    // The price marker's place along the rail, 0 at the first level and 1 at the last; none without one.
    std::optional<double> marker;
};
PivotLadder pivotLadder(const ScanFields &data, double price);
// The level nearest to the price (the earlier on a tie); -1 without a price.
int nearestLevelIndex(const QList<PivotLevel> &levels, double price);

struct SrLadderRow {
    QString kind;
    double price = 0;
    int touches = 0;
    QString origin;
    QString anchorType;
    double distancePct = 0; // a fraction
    QString tone;
    // "S" or "R"; "52-wk high" or "3 touches"; "1.25%".
    QString badge;
    QString caption;
    QString distance;
};
// The detail's "ladder", or the row itself as one rung.
QList<SrLadderRow> supportResistanceLadder(const ScanFields &data);

struct FibLevelLine {
    QString label;
    double price = 0;
    bool isNearest = false;
    bool operator==(const FibLevelLine &) const = default;
};
QList<FibLevelLine> fibLevelLines(const ScanFields &data);

// The capitalisation sheet's figures.
struct CapDetail {
    double marketCap = 0;
    double listed = 0;
    double floated = 0;
    double ratio = 0;
    double held = 0;
    QString floatShare; // "5.0%", "100%"
    int floatWeight = 1;
    int heldWeight = 1;
};
CapDetail capDetail(const ScanFields &data);
// The size scale's place of a market cap, 0 to 1 (logarithmic, Rs 10 Cr to Rs 10,000 Cr).
double sizeScalePlace(double marketCap);

// Desktop readings.
struct PivotSignal {
    QString kind; // "breakout", "breakdown", "near"
    QString level; // lower-case key, or empty
    bool operator==(const PivotSignal &) const = default;
};
std::optional<PivotSignal> deskPivotSignal(const MarketScannerRow &row);
// |nearest level price - ltp| / ltp in percent.
std::optional<double> deskPivotAway(const MarketScannerRow &row);
// The same from the nearest level's price, read already.
std::optional<double> deskPivotAway(const MarketScannerRow &row, std::optional<double> levelPrice);

struct SrNear {
    bool support = true;
    std::optional<SrZone> zone;
};
SrNear deskSrNear(const MarketScannerRow &row);

struct DeskLevel {
    QString label;
    double price = 0;
    QString tone;
    QString note;
};
struct DeskLadderRow {
    bool isPrice = false;
    QString label;
    double price = 0;
    QString tone;
    QString note;
    bool marked = false;
    QString distance;
};
// The inspector's ladder: highest first, the "LTP" row between the levels above and below it.
QList<DeskLadderRow> deskLadderRows(QList<DeskLevel> levels, double ltp, const QString &highlight);
// The support/resistance detail's ladder, labelled S1.. and R1.. by distance.
QList<DeskLevel> deskSrLevels(const ScanFields &detail);

// "12 stocks near support", "1 breakout", "12 large and medium companies".
QString deskTitle(MarketScannerKind kind, const MarketScannerQuery &query, int count);
// "Standard · ±1%", "3 months · 20%+ move · ±0.5%"; none for capitalisation.
std::optional<QString> deskDetail(MarketScannerKind kind, const MarketScannerQuery &query);

// The one way out of an empty result: its label and the command it runs.
struct EmptyAction {
    QString label;
    QString command; // "clearLevel", "clearSignal", "clearSector", "anyLevel", "anyMove", "wideBand", "reset"
    bool operator==(const EmptyAction &) const = default;
};
EmptyAction deskEmptyAction(MarketScannerKind kind, const MarketScannerQuery &query);

// How many fine-tune values differ from the kind's defaults.
int fineTuneCount(MarketScannerKind kind, const MarketScannerQuery &query, const MarketScannerQuery &defaults);

} // namespace tessaron::scanrows
