#pragma once

#include "kits/desk/deskvocabulary.h"
#include "market/models/dowkind.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

class BollingerRead;
class EmaRead;
class RsiRead;
class StockSignals;
class TechnicalSummary;

namespace technicals {

// The wording rules of the desktop technicals panels: they read what the
// server sent into labels, tones and level lists, and compute no indicator.

// One dated event of the signals list.
struct DeskSignalRow {
    std::optional<QDate> date;
    QString label;
    QString source;
    DeskTone tone = DeskTone::neutral;
    std::optional<double> price;
};

// One price level near the last traded price; price is always above 0.
struct DeskLevel {
    double price = 0;
    DeskLevelKind kind = DeskLevelKind::support;
    QString label;
    QString note;
};

// One level drawn across the price chart.
struct DeskChartLevel {
    double price = 0;
    QString label;
    DeskTone tone = DeskTone::neutral;
};

// "strongBuy" -> "Strong buy", "strong_bullish" -> "Strong bullish".
QString deskSentence(const QString &text);
// Bullish or accumulating words are up, bearish or distributing ones down.
DeskTone deskToneOf(const QString &text);
QString deskVerdictLabel(const TechnicalSummary &summary);
DeskTone deskVerdictTone(const TechnicalSummary &summary);
// The live reading while the live section carries one, else the daily one.
std::optional<RsiRead> deskRsi(const StockSignals &doc);
std::optional<BollingerRead> deskBollinger(const StockSignals &doc);
QString deskRsiZone(const RsiRead &rsi);
// "EMA 9/21"
QString deskEmaName(const EmaRead &ema);
std::optional<double> deskVolumeRatio(const StockSignals &doc);
// The first ten characters as a "yyyy-mm-dd" date.
std::optional<QDate> deskIso(const QString &text);
// A server phrase tidied for one line: dashes, times signs and spaces.
QString deskClean(const QString &text);
QString deskDowLabel(DowKind kind, const QString &signalKey);
// "0.618" -> "61.8%"; anything that is not a small ratio stays as it is.
QString deskFibLabel(const QString &text);
// Levels within 12 % of the price, highest first, one per 0.35 % band.
QList<DeskLevel> deskNearLevels(const StockSignals &doc);
// At most four: nearest resistance and support, the nearest Fibonacci level
// and the first broken Dow level.
QList<DeskChartLevel> deskChartLevels(const StockSignals &doc);
// Dated events newest first, undated ones last.
QList<DeskSignalRow> deskSignalRows(const StockSignals &doc);

} // namespace technicals
} // namespace tessaron
