#pragma once

#include "features/strong_trend/strongrows.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// One labelled value. Its tone names the colour: "" the primary text, "gain",
// "loss", "neutral", "amber", "muted".
struct StrongMetric {
    QString label;
    QString value;
    QString tone;
    bool operator==(const StrongMetric &) const = default;
};

// "Strong up", "Strong down"; another class as itself.
QString strongClassLabel(const QString &cls);
// "Near HH" ...; another kind as itself.
QString strongProximityLabel(const QString &kind);
// "HH" ...; another kind "swing".
QString strongProximityShort(const QString &kind);
// The page's sort label; a key it does not offer reads "Change %".
QString strongSortLabel(const QString &key);
// The sort keys in menu order.
QStringList strongSortKeys();
// The desk drop-down's label ("LTP" for "ltp").
QString strongDeskSortLabel(const QString &key);

// "1,234.5": grouped, at most two decimals; "—" for none.
QString strongStatValue(std::optional<double> value);
// "+12.3%", "-0.0%".
QString strongSigned(double value);
// "0.4% from last LL"; none without a kind or a distance for it.
std::optional<QString> strongProximityCaption(const StrongRow &row, const std::optional<QString> &kind);
// "HH 4 · HL 3 · peak +12.3% · k=3".
QString strongFooter(const StrongRow &row);
// The run bar's segments: both runs' pivots, 2 to 12.
int strongSegments(const StrongRow &row);
// "Mar 5" for an ISO day or moment, any other text as it came.
QString strongDayLabel(const QString &text);

// The sheet's six statistics in grid order.
QList<StrongMetric> strongDetailStats(const StrongRow &row);
// Company and sector joined by " · ", either left out when empty.
QString strongSubtitle(const StrongRow &row);
// The sequence's line: "Mar 5 · 1234.6".
QString strongSwingText(const StrongSwingLabel &label);

// The empty prompt of the page.
QString strongEmptyTitle(const QString &cls, const std::optional<QString> &kind);
QString strongEmptyMessage(const std::optional<QString> &kind);

// "12 stocks in a strong downtrend".
QString strongDeskTitle(qint64 count, bool isUp);
// The desk's empty view: "0 strong up stocks", "Nothing near ll".
QString strongDeskEmptyTitle(const QString &cls, const std::optional<QString> &kind);
// "4 HH · 3 HL".
QString strongCalloutBody(const StrongRow &row);
QString strongClassSentence(const QString &cls);
// The move colour: "neutral" at exactly 0, "gain" above, else "loss".
QString strongMoveTone(double move);
QList<StrongMetric> strongDeskFacts(const StrongRow &row, const std::optional<QString> &kind);
// The last eight swings, newest first.
QList<StrongMetric> strongDeskSwings(const StrongRow &row, const QDateTime &now);

// One desk column: an id the page builds its cell by, the header, the width
// (none: flexible), the drop priority (0 never drops) and the header's tip.
struct StrongDeskColumn {
    QString id;
    QString title;
    std::optional<double> width;
    int priority = 0;
    QString tooltip;
    bool operator==(const StrongDeskColumn &) const = default;
};
QList<StrongDeskColumn> strongDeskColumns(const std::optional<QString> &kind, bool isUp);
QList<StrongDeskColumn> strongFittedColumns(const std::optional<QString> &kind, bool isUp, double width);

} // namespace tessaron
