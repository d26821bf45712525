/*
 * Builds the words, number texts and zigzag points of the trend pages with stateless functions.
 * One table, trendClassWords, holds the wording of each known class; the label, word, phrase,
 * meaning and desk title functions read it, each with its own fallback for an unknown class. The
 * sequence functions work on codes such as "HH" or "EL", and the drawing functions return
 * positions or fractions for the caller to paint.
 */
#include "features/trend_continuation/trendwords.h"

#include "features/scanner_kit/deskscanformat.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// Points at string literals, which live as long as the program, so copies need no ownership.
// titleEnd carries its own leading space because trendDeskTitle appends it straight after the
// count.
struct TrendClassWords {
    const char16_t *label;
    const char16_t *word;
    const char16_t *phrase;
    const char16_t *titleEnd;
    const char16_t *meaning;
};

// Class texts must match exactly, case included.
std::optional<TrendClassWords> trendClassWords(const QString &trendClass)
{
    if (trendClass == u"uptrend")
        return TrendClassWords {u"Uptrend", u"Rising", u"Climbing steadily", u" rising",
            u"Higher peaks and higher valleys \u2014 buyers keep stepping in. The trend is pointing up."};
    if (trendClass == u"downtrend")
        return TrendClassWords {u"Downtrend", u"Falling", u"Stepping down", u" falling",
            u"Lower peaks and lower valleys \u2014 sellers keep taking over. The trend is pointing down."};
    if (trendClass == u"sideways")
        return TrendClassWords {u"Sideways", u"Flat", u"Drifting sideways", u" moving sideways",
            u"No clear staircase up or down \u2014 price is range-bound with no real direction yet."};
    return std::nullopt;
}

} // namespace

QString trendLabel(const QString &trendClass)
{
    const auto words = trendClassWords(trendClass);
    return words ? QString::fromUtf16(words->label) : trendClass;
}

QString trendWord(const QString &trendClass)
{
    const auto words = trendClassWords(trendClass);
    return words ? QString::fromUtf16(words->word) : trendClass;
}

QString trendPhrase(const QString &trendClass)
{
    const auto words = trendClassWords(trendClass);
    return words ? QString::fromUtf16(words->phrase) : QString();
}

QString trendEmptyTitle(const QString &trendClass)
{
    return QStringLiteral("No ") + trendLabel(trendClass).toLower() + QStringLiteral(" stocks right now");
}

// Looks up the whole code, while trendSeqTone reads only the first letter: "HX" gives the dash
// here but "gain" there.
QString seqLabel(const std::optional<QString> &code)
{
    static const QHash<QString, QString> labels {
        {QStringLiteral("HH"), QStringLiteral("Higher high")},
        {QStringLiteral("LH"), QStringLiteral("Lower high")},
        {QStringLiteral("EH"), QStringLiteral("Equal high")},
        {QStringLiteral("HL"), QStringLiteral("Higher low")},
        {QStringLiteral("LL"), QStringLiteral("Lower low")},
        {QStringLiteral("EL"), QStringLiteral("Equal low")},
    };
    return code ? labels.value(*code, QStringLiteral("\u2014")) : QStringLiteral("\u2014");
}

QString trendSeqTone(const std::optional<QString> &code)
{
    if (!code)
        return {};
    if (code->startsWith(u'H'))
        return QStringLiteral("gain");
    if (code->startsWith(u'L'))
        return QStringLiteral("loss");
    return {};
}

QString trendMeaning(const TrendRow &row)
{
    const auto words = trendClassWords(row.trend());
    QString text = words ? QString::fromUtf16(words->meaning) : QString();
    // Both codes are present once hasSwings() holds. "HH" and "HL" add "Its latest peak was a
    // higher high and its latest valley a higher low."
    if (row.hasSwings())
        text += QStringLiteral(" Its latest peak was a ") + seqLabel(row.highSeq()).toLower()
            + QStringLiteral(" and its latest valley a ") + seqLabel(row.lowSeq()).toLower() + QStringLiteral(".");
    return text;
}

QString trendSignedPct1(double value)
{
    return (value >= 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', 1) + QStringLiteral("%");
}

QString trendSwingsChip(qint64 percent)
{
    return QString::number(percent) + QStringLiteral("%");
}

QString trendWindowChip(qint64 days)
{
    switch (days) {
    case 180: return QStringLiteral("6mo");
    case 270: return QStringLiteral("9mo");
    case 365: return QStringLiteral("1yr");
    default: return QString::number(days) + QStringLiteral("d");
    }
}

QString trendSortChip(const QString &sort)
{
    static const QHash<QString, QString> labels {
        {QStringLiteral("change"), QStringLiteral("Change")},
        {QStringLiteral("ltp"), QStringLiteral("Price")},
        {QStringLiteral("highMove"), QStringLiteral("Peak")},
        {QStringLiteral("lowMove"), QStringLiteral("Valley")},
    };
    return labels.value(sort, sort);
}

QList<QPointF> trendSparkPoints(const TrendRow &row, double width, double height)
{
    if (!row.hasSwings()) {
        // Screen y grows downward, so subtracting swing draws a crest. For height 100 the five y
        // values are 50, 34, 66, 34 and 50.
        const double mid = height / 2, swing = 0.16 * height;
        return {
            {0, mid}, {width / 4, mid - swing}, {width / 2, mid + swing}, {3 * width / 4, mid - swing}, {width, mid}};
    }
    const double values[] = {*row.lowOld(), *row.highOld(), *row.lowNew(), *row.highNew()};
    double lo = *std::min_element(std::begin(values), std::end(values));
    double hi = *std::max_element(std::begin(values), std::end(values));
    // Equal prices would make top equal bottom and divide by zero below. Widening by 1 each way
    // puts all four points at mid-height.
    if (hi - lo < 1e-9) {
        lo -= 1;
        hi += 1;
    }
    // The padding keeps the extremes off the canvas edges, and taking the fraction from 1 flips y
    // so that high prices sit on top. With lows 100 and 110 and highs 120 and 130, pad is 3.6, the
    // range runs from 96.4 to 133.6, and 130 and 100 land at about 0.10 and 0.90 of the height.
    const double pad = (hi - lo) * 0.12;
    const double bottom = lo - pad, top = hi + pad;
    QList<QPointF> points;
    for (int i = 0; i < 4; ++i)
        points.append({i / 3.0 * width, (1 - (values[i] - bottom) / (top - bottom)) * height});
    return points;
}

// Shares are fractions of 1: counts of 6, 0 and 2 give uptrend 0.75 and downtrend 0.25. The check
// on total also prevents a division by zero.
QList<TrendShare> trendPulseShares(qint64 up, qint64 sideways, qint64 down)
{
    const qint64 total = up + sideways + down;
    QList<TrendShare> shares;
    if (total <= 0)
        return shares;
    for (const auto &[name, count] : {std::pair {"uptrend", up}, {"sideways", sideways}, {"downtrend", down}}) {
        if (count > 0)
            shares.append({QString::fromLatin1(name), double(count) / double(total)});
    }
    return shares;
}

QString trendDeskTitle(const QString &trendClass, qint64 count)
{
    const auto words = trendClassWords(trendClass);
    return (count == 1 ? QStringLiteral("1 stock") : QString::number(count) + QStringLiteral(" stocks"))
        + (words ? QString::fromUtf16(words->titleEnd) : QStringLiteral(" match"));
}

// The seven fixed widths add up to 600; with the 170 minimum of the flexible column that makes
// 770. "stock" and "peakMove" have priority 0 and so never drop.
QList<TrendDeskColumn> trendDeskColumns()
{
    return {
        {QStringLiteral("stock"), QStringLiteral("Stock"), std::nullopt, 0},
        {QStringLiteral("shape"), QStringLiteral("Shape"), 72, 2},
        {QStringLiteral("ltp"), QStringLiteral("LTP"), 84, 1},
        {QStringLiteral("change"), QStringLiteral("Change"), 80, 1},
        {QStringLiteral("swings"), QStringLiteral("Swings"), 84, 4},
        {QStringLiteral("peakMove"), QStringLiteral("Peak move"), 92, 0},
        {QStringLiteral("valleyMove"), QStringLiteral("Valley move"), 100, 2},
        {QStringLiteral("lastPeak"), QStringLiteral("Last peak"), 88, 5},
    };
}

QList<TrendDeskColumn> trendFittedColumns(double width)
{
    return deskFittedColumns(width, trendDeskColumns(), trendDeskMinFlexWidth);
}

} // namespace tessaron
