/*
 * Gives QML the trend pages' texts and drawings by turning loosely typed QVariant input into what
 * the free trend functions take, then packing their results into types QML can read. Rows pass
 * through trendRowOf and sequence codes through trendCodeOf; plain strings and numbers go straight
 * on. Structured results leave as maps, or lists of maps, whose string keys the pages read, so a
 * renamed key breaks them without a compile error. No method keeps state, so calls may come in any
 * order.
 */
#include "features/trend_continuation/trendkit.h"

#include "features/scanner_kit/deskscanformat.h"
#include "features/scanner_kit/serverscan.h"
#include "features/trend_continuation/trendwords.h"
#include "kits/desk/deskformat.h"

#include <QVariantMap>

namespace tessaron {

namespace {

TrendRow trendRowOf(const QVariant &row)
{
    return scanRowOf<TrendRow>(row);
}

// Folds invalid, null and blank values into one absent case. Trimming matters because seqLabel
// matches codes exactly: " HH " becomes "HH", and a code of spaces alone becomes absent.
std::optional<QString> trendCodeOf(const QVariant &code)
{
    if (!code.isValid() || code.isNull())
        return std::nullopt;
    const QString text = code.toString().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

QStringList TrendKit::classes() const
{
    return trendClasses();
}

QString TrendKit::label(const QString &trendClass) const
{
    return trendLabel(trendClass);
}

QString TrendKit::word(const QString &trendClass) const
{
    return trendWord(trendClass);
}

QString TrendKit::phrase(const QString &trendClass) const
{
    return trendPhrase(trendClass);
}

QString TrendKit::emptyTitle(const QString &trendClass) const
{
    return trendEmptyTitle(trendClass);
}

QString TrendKit::seqLabel(const QVariant &code) const
{
    // The qualification is needed: inside this member the plain name would find
    // TrendKit::seqLabel, not the free function.
    return tessaron::seqLabel(trendCodeOf(code));
}

QString TrendKit::seqTone(const QVariant &code) const
{
    return trendSeqTone(trendCodeOf(code));
}

QString TrendKit::meaning(const QVariant &row) const
{
    return trendMeaning(trendRowOf(row));
}

QString TrendKit::rs(double price) const
{
    return DeskFormat::amount(price);
}

QString TrendKit::signedPct1(double value) const
{
    return trendSignedPct1(value);
}

QString TrendKit::dateLabel(const QString &text) const
{
    return scanDayLabel(text);
}

QString TrendKit::swingsChip(int percent) const
{
    return trendSwingsChip(percent);
}

QString TrendKit::windowChip(int days) const
{
    return trendWindowChip(days);
}

QString TrendKit::sortChip(const QString &sort) const
{
    return trendSortChip(sort);
}

// Absent words and moves become empty strings, so all four keys are present in each map. A row
// with highSeq "HH" and highMovePct 4.26 gives peak "Higher peak" and peakMove "+4.3%".
QVariantMap TrendKit::swingLine(const QVariant &value) const
{
    const TrendRow row = trendRowOf(value);
    const auto move = [](const std::optional<double> &pct) { return pct ? trendSignedPct1(*pct) : QString(); };
    return {{QStringLiteral("peak"), row.peakWord().value_or(QString())},
        {QStringLiteral("peakMove"), move(row.highMovePct())},
        {QStringLiteral("dip"), row.dipWord().value_or(QString())},
        {QStringLiteral("dipMove"), move(row.lowMovePct())}};
}

QVariantList TrendKit::sparkPoints(const QVariant &row, double width, double height) const
{
    QVariantList points;
    for (const QPointF &point : trendSparkPoints(trendRowOf(row), width, height))
        points.append(QVariantMap {{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}});
    return points;
}

QVariantList TrendKit::pulseShares(int up, int sideways, int down) const
{
    QVariantList list;
    for (const TrendShare &share : trendPulseShares(up, sideways, down))
        list.append(
            QVariantMap {{QStringLiteral("trendClass"), share.trendClass}, {QStringLiteral("share"), share.share}});
    return list;
}

QString TrendKit::deskTitle(const QString &trendClass, int count) const
{
    return trendDeskTitle(trendClass, count);
}

QVariantList TrendKit::deskColumns() const
{
    QVariantList list;
    // An absent width is sent as -1 to keep the map value a plain number; only "stock" has none.
    for (const TrendDeskColumn &column : trendDeskColumns())
        list.append(QVariantMap {{QStringLiteral("id"), column.id}, {QStringLiteral("title"), column.title},
            {QStringLiteral("width"), column.width.value_or(-1)}, {QStringLiteral("priority"), column.priority}});
    return list;
}

} // namespace tessaron

#include "moc_trendkit.cpp"
