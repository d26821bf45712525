/*
 * Holds the channel page's wording: band texts, labels for fit, window and sort, and the
 * explanation of a row. The band functions share one table keyed by the names from channelBands(),
 * and the longer texts are built from the shorter ones. Keys and values outside the known options
 * get a fallback, not an error.
 */
#include "features/parallel_channel/channelwords.h"

#include "features/parallel_channel/channelscan.h"
#include "features/scanner_kit/deskscanformat.h"

#include <QDate>
#include <QHash>

namespace tessaron {

namespace {

struct ChannelBandWords {
    QString name;
    QString title;
    QString sentence;
};

// Built on the first call and returned by reference, so iterators from separate calls belong to
// the same hash. Returning a copy would break the comparisons with constEnd() below.
const QHash<QString, ChannelBandWords> &channelBandWords()
{
    static const QHash<QString, ChannelBandWords> words {
        {QStringLiteral("lowerChannel"),
            {QStringLiteral("Bottom"), QStringLiteral("Near support"),
                QStringLiteral("Price is near the bottom of its range. This is often where it bounces back up.")}},
        {QStringLiteral("middleChannel"),
            {QStringLiteral("Middle"), QStringLiteral("Mid-channel"),
                QStringLiteral("Price is in the middle of its range. No clear edge either way.")}},
        {QStringLiteral("upperChannel"),
            {QStringLiteral("Top"), QStringLiteral("Near resistance"),
                QStringLiteral("Price is near the top of its range. This is often where it stops rising.")}},
    };
    return words;
}

bool channelIsDay(const QString &text)
{
    // Only the first ten characters count, so "2025-01-05T10:00:00" passes as a day too.
    return QDate::fromString(text.left(10), Qt::ISODate).isValid();
}

} // namespace

QString channelBandName(const QString &band)
{
    const auto found = channelBandWords().constFind(band);
    return found == channelBandWords().constEnd() ? band : found->name;
}

QString channelBandTitle(const QString &band)
{
    const auto found = channelBandWords().constFind(band);
    return found == channelBandWords().constEnd() ? band : found->title;
}

QString channelBandSentence(const QString &band)
{
    // An unknown band yields a default entry, whose sentence is empty; echoing the key, as the
    // name and title do, would put a raw key into running text.
    return channelBandWords().value(band).sentence;
}

QString channelRailLabel(const QString &band, qint64 count)
{
    // For lowerChannel, 3 gives "Bottom · 3" and 0 gives just "Bottom".
    return channelBandName(band) + (count >= 1 ? QStringLiteral(" \u00b7 ") + QString::number(count) : QString());
}

QString channelFitWord(double fit)
{
    // The higher bound is tested first, else 0.9 would stop at "Neat".
    if (fit >= 0.85)
        return QStringLiteral("Very neat");
    if (fit >= 0.7)
        return QStringLiteral("Neat");
    return QStringLiteral("Rough");
}

QString channelRange(const QString &from, const QString &to)
{
    // One unreadable end leaves both raw, so the two sides don't mix formats.
    if (channelIsDay(from) && channelIsDay(to))
        return scanDayLabel(from) + QStringLiteral(" \u2192 ") + scanDayLabel(to);
    return from + QStringLiteral(" \u2192 ") + to;
}

QString channelFitFace(double minFit)
{
    // The comparisons are exact, meant for the select's own option values. Another number shows
    // two decimals, so 0.6 reads "0.60".
    if (minFit == 0.0)
        return QStringLiteral("Any");
    if (minFit == 0.5)
        return QStringLiteral("Clean");
    if (minFit == 0.7)
        return QStringLiteral("Very clean");
    if (minFit == 0.85)
        return QStringLiteral("Strict");
    return QString::number(minFit, 'f', 2);
}

QString channelWindowFace(qint64 days)
{
    switch (days) {
    case 180: return QStringLiteral("6 months");
    case 270: return QStringLiteral("9 months");
    case 365: return QStringLiteral("1 year");
    default: return QString::number(days) + QStringLiteral(" days");
    }
}

QString channelSortFace(const QString &key)
{
    static const QHash<QString, QString> faces {
        {QStringLiteral("position"), QStringLiteral("Position")},
        {QStringLiteral("fit"), QStringLiteral("Cleanliness")},
        {QStringLiteral("ltp"), QStringLiteral("Price")},
        {QStringLiteral("change"), QStringLiteral("Change")},
    };
    // The second argument is the fallback, so an unknown key is returned unchanged.
    return faces.value(key, key);
}

QString channelMeaning(const ChannelRow &row)
{
    // The slope sentence comes from isAscending(), not from the band, so a price near the top can
    // still read as a downtrend.
    return channelBandSentence(row.band()) + QLatin1Char(' ')
        + (row.isAscending() ? QStringLiteral("The channel is sloping up (an uptrend).")
                             : QStringLiteral("The channel is sloping down (a downtrend)."));
}

QString channelChange(double changePct)
{
    return formatPercentage(changePct);
}

} // namespace tessaron
