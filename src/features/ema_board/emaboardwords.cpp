/*
 * Turns the board's values into what the page prints: signed percentages, titles, help sentences,
 * short dates and the desk table's column list. The free functions do the formatting, and
 * EmaBoardWords hands them to QML along with sentences of its own. Nothing here keeps state, so
 * the calls may come in any order. Filters and signals are matched as lower-case words, and an
 * unknown signal is treated as a hold.
 */
#include "features/ema_board/emaboardwords.h"

#include "features/scanner_kit/deskscanformat.h"
#include "kits/desk/deskformat.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace tessaron::emaboard {

QList<EmaDeskColumn> emaDeskColumns(const QString &filter)
{
    // The signal column says nothing new once a single class is on view.
    const int signal = filter == u"all" ? 0 : 5;
    // The order here is the table order. Stock is the one flexible column; the nine fixed widths
    // add up to 808, so with the flexible minimum of 190 the full set takes 998 before any
    // spacing. Signal shares priority 0 with stock and gap under "all", and 5 with crossed under
    // any other filter.
    return {
        {QStringLiteral("stock"), std::nullopt, 0},
        {QStringLiteral("ltp"), 92, 1},
        {QStringLiteral("change"), 92, 1},
        {QStringLiteral("signal"), 84, signal},
        {QStringLiteral("gap"), 84, 0},
        {QStringLiteral("fast"), 92, 3},
        {QStringLiteral("slow"), 92, 3},
        {QStringLiteral("signalAt"), 92, 4},
        {QStringLiteral("fromSignal"), 96, 2},
        {QStringLiteral("crossed"), 84, 5},
    };
}

QList<EmaDeskColumn> emaFittedColumns(double width, const QString &filter)
{
    return deskFittedColumns(width, emaDeskColumns(filter), deskDefaultMinFlexWidth);
}

QString emaSignedPct(double value)
{
    // The digits come from the absolute value because the sign is added by hand below: -0.44 gives
    // "0.4%" here and then gets the true minus, which QString::number would write as a hyphen.
    const QString digits = QString::number(std::abs(value), 'f', 1) + QLatin1Char('%');
    if (value > 0)
        return QLatin1Char('+') + digits;
    if (value < 0)
        return QChar(0x2212) + digits;
    return digits;
}

QString emaPrice(double value)
{
    return DeskFormat::price(value);
}

QString emaResultTitle(qint64 count, const QString &filter, const QString &query)
{
    const QString n = QString::number(count);
    // A search outranks the filter: three rows under "buy" with a query read "3 matches", not "3
    // buy signals". A query of spaces alone is no search. Zero takes the plural, "0 matches".
    if (!query.trimmed().isEmpty())
        return count == 1 ? QStringLiteral("1 match") : n + QStringLiteral(" matches");
    if (filter == u"buy" || filter == u"sell")
        return n + QLatin1Char(' ') + filter + (count == 1 ? QStringLiteral(" signal") : QStringLiteral(" signals"));
    if (filter == u"hold")
        return n + QStringLiteral(" on hold");
    return count == 1 ? QStringLiteral("1 stock") : n + QStringLiteral(" stocks");
}

QString EmaBoardWords::signedPct(const QVariant &value)
{
    // A missing value shows a dash, so it cannot be mistaken for a real change of 0.0%.
    if (!value.isValid() || value.isNull())
        return QStringLiteral("\u2014");
    return emaSignedPct(value.toDouble());
}

QString EmaBoardWords::signalName(const QString &signal)
{
    if (signal == u"buy")
        return QStringLiteral("Buy");
    if (signal == u"sell")
        return QStringLiteral("Sell");
    // Matching is exact, so any other word, an empty one included, lands here. howToRead falls
    // through to its hold text in the same way.
    return QStringLiteral("Hold");
}

QString EmaBoardWords::howToRead(const QString &signal)
{
    if (signal == u"buy")
        return QStringLiteral("EMA 9 is above EMA 30 \u2014 short-term momentum is leaning up. The wider the gap, the "
                              "stronger the lean. This is a hint, not a signal \u2014 always confirm before acting.");
    if (signal == u"sell")
        return QStringLiteral(
            "EMA 9 is below EMA 30 \u2014 short-term momentum is leaning down. The wider the gap, the "
            "stronger the lean. This is a hint, not a signal \u2014 always confirm before acting.");
    return QStringLiteral("The two averages are nearly touching \u2014 the trend is flat and undecided. Many traders "
                          "wait for a clear separation before acting.");
}

QString EmaBoardWords::emptyLine(const QString &filter, bool searching)
{
    if (searching)
        return QStringLiteral("No stocks match your search.");
    // Lower-cased to sit inside the sentence: "Buy" gives "No buy signals right now."
    return QStringLiteral("No ") + (filter.isEmpty() ? QStringLiteral("all") : filter.toLower())
        + QStringLiteral(" signals right now.");
}

QString EmaBoardWords::explainer()
{
    return QStringLiteral(
        "The EMA Scanner reads each stock's trend from two moving averages \u2014 a fast one (EMA 9) and a slow one "
        "(EMA 30).\n\n"
        "\u2022 BUY \u2014 the fast average is above the slow average. Short-term momentum is leaning up.\n"
        "\u2022 SELL \u2014 the fast average is below the slow average. Momentum is leaning down.\n"
        "\u2022 HOLD \u2014 the two averages are almost touching. The trend is flat and undecided.\n\n"
        "\"Signal at\" is the price on the day the averages last crossed, and \"From signal\" is how far price has "
        "travelled since then.\n\n"
        "These are hints, not guarantees. Always confirm with your own research before acting.");
}

int EmaBoardWords::columnPriority(const QString &id, const QString &filter)
{
    // Reads the same list the fitting uses, so the two cannot disagree on a priority. An id not in
    // the list gives 0, the value stock has.
    for (const EmaDeskColumn &column : emaDeskColumns(filter)) {
        if (column.id == id)
            return column.priority;
    }
    return 0;
}

QString EmaBoardWords::crossDay(const QVariant &day)
{
    if (!day.isValid() || day.isNull())
        return QString();
    // Ten characters are exactly "yyyy-MM-dd", so a longer stamp such as "2024-03-05T10:15:00"
    // also gives "Mar 5". The English locale keeps the month name the same on every device, and
    // text that is no date gives an empty string.
    const QDate date = QDate::fromString(day.toString().left(10), Qt::ISODate);
    return date.isValid() ? QLocale(QLocale::English).toString(date, QStringLiteral("MMM d")) : QString();
}

} // namespace tessaron::emaboard

#include "moc_emaboardwords.cpp"
