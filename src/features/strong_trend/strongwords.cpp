/*
 * Turns rows, classes, proximity kinds and sort keys into the labels, tones, facts and columns on
 * show. The functions keep no state and work from their arguments alone. Direction picks the
 * vocabulary: up rows speak of HH and HL, all others of LH and LL. Proximity wording builds on
 * strongProximityShort, and distances come from strongProximityDistance, so both must know the
 * same kinds.
 */
#include "features/strong_trend/strongwords.h"

#include "features/scanner_kit/deskscanformat.h"
#include "kits/desk/deskformat.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

const QString strongDash = QStringLiteral("\u2014");

QLocale strongLocale()
{
    // Fixed, so that month names in day labels do not follow the system's language.
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

std::optional<QDate> strongDayOf(const QString &text)
{
    // The first ten characters must be a valid day, and an eleventh must be "T" or a space.
    // "2024-03-05T10:00" gives 5 March, while "2024-03-051" gives nothing. What follows the
    // separator is not checked.
    const QString trimmed = text.trimmed();
    const QDate day = QDate::fromString(trimmed.left(10), Qt::ISODate);
    if (!day.isValid() || (trimmed.size() > 10 && trimmed.at(10) != u'T' && trimmed.at(10) != u' '))
        return std::nullopt;
    return day;
}

QString strongToneOf(StrongSwingTone tone)
{
    // With no default case, a compiler can warn when a tone is added but not handled; the return
    // below covers values outside the enum.
    switch (tone) {
    case StrongSwingTone::rise: return QStringLiteral("gain");
    case StrongSwingTone::fall: return QStringLiteral("loss");
    case StrongSwingTone::first: return QStringLiteral("muted");
    }
    return {};
}

} // namespace

QString strongClassLabel(const QString &cls)
{
    if (cls == strongUpClass)
        return QStringLiteral("Strong up");
    if (cls == strongDownClass)
        return QStringLiteral("Strong down");
    // An unknown class is shown as it stands.
    return cls;
}

QString strongProximityLabel(const QString &kind)
{
    const QString level = strongProximityShort(kind);
    // "swing" is the short form's answer for an unknown kind, which is then returned unchanged;
    // "nearHH" becomes "Near HH".
    return level == u"swing" ? kind : QStringLiteral("Near ") + level;
}

QString strongProximityShort(const QString &kind)
{
    // Kinds are listed in full rather than tested for a "near" prefix, so any other text gives
    // "swing" and not a stray tail. Cutting four characters leaves "HH" of "nearHH".
    if (kind == u"nearHH" || kind == u"nearHL" || kind == u"nearLL" || kind == u"nearLH")
        return kind.mid(4);
    return QStringLiteral("swing");
}

QStringList strongSortKeys()
{
    return {QStringLiteral("change"), QStringLiteral("swings"), QStringLiteral("highMove"), QStringLiteral("lowMove"),
        QStringLiteral("ltp")};
}

QString strongSortLabel(const QString &key)
{
    if (key == u"swings")
        return QStringLiteral("Run length");
    if (key == u"highMove")
        return QStringLiteral("Peak move");
    if (key == u"lowMove")
        return QStringLiteral("Low move");
    if (key == u"ltp")
        return QStringLiteral("Price");
    // Serves "change", which has no branch of its own, and any unknown key.
    return QStringLiteral("Change %");
}

QString strongDeskSortLabel(const QString &key)
{
    return key == u"ltp" ? QStringLiteral("LTP") : strongSortLabel(key);
}

QString strongStatValue(std::optional<double> value)
{
    return value ? DeskFormat::price(*value) : strongDash;
}

QString strongSigned(double value)
{
    // A negative number brings its own minus, so a sign is added from zero up: 2.34 gives "+2.3%",
    // 0 gives "+0.0%", -1.5 gives "-1.5%".
    return (value >= 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', 1) + QLatin1Char('%');
}

std::optional<QString> strongProximityCaption(const StrongRow &row, const std::optional<QString> &kind)
{
    // A distance exists just for a set and known kind, so reading *kind below is valid and the
    // text cannot end in "swing".
    const auto distance = strongProximityDistance(row, kind);
    if (!distance)
        return std::nullopt;
    // The sign is dropped, so the text does not tell which side of the level the price is on:
    // -1.23 for "nearHH" reads "1.2% from last HH".
    return QString::number(std::abs(*distance), 'f', 1) + QStringLiteral("% from last ") + strongProximityShort(*kind);
}

QString strongFooter(const StrongRow &row)
{
    // An up row with risingHighs 3, risingLows 2 and a high move of 12.5 reads "HH 4 · HL 3 · peak
    // +12.5% · k=3". The counts include the first pivot of each run; k is the bare run length of
    // the highs.
    const bool up = row.isUp();
    return (up ? QStringLiteral("HH ") : QStringLiteral("LH ")) + QString::number(row.highCount())
        + (up ? QStringLiteral(" \u00b7 HL ") : QStringLiteral(" \u00b7 LL ")) + QString::number(row.lowCount())
        + QStringLiteral(" \u00b7 peak ") + strongSigned(row.highRunMovePct()) + QStringLiteral(" \u00b7 k=")
        + QString::number(row.highRunLength());
}

int strongSegments(const StrongRow &row)
{
    // The 2 adds the first pivot of each run. Lengths 3 and 2 give 7 segments, and 8 and 6 give
    // 16, cut to 12. Clamping before the cast keeps a large count from being truncated by int.
    return int(std::clamp<qint64>(row.highRunLength() + row.lowRunLength() + 2, 2, 12));
}

QString strongDayLabel(const QString &text)
{
    const auto day = strongDayOf(text);
    // Text that holds no readable day is shown as the server wrote it.
    return day ? strongLocale().toString(*day, QStringLiteral("MMM d")) : text;
}

QList<StrongMetric> strongDetailStats(const StrongRow &row)
{
    // Reads a counter by its own key whatever the row's trend, so the first four stats show both
    // directions side by side. Strength, in contrast, follows the trend through the run lengths
    // and, unlike strongSegments, has no upper limit.
    const auto count = [&row](const char *key) { return QString::number(row.counter(QLatin1String(key))); };
    return {
        {QStringLiteral("Higher Highs"), count("risingHighs"), QStringLiteral("gain")},
        {QStringLiteral("Higher Lows"), count("risingLows"), QStringLiteral("gain")},
        {QStringLiteral("Lower Lows"), count("fallingLows"), QStringLiteral("loss")},
        {QStringLiteral("Lower Highs"), count("fallingHighs"), QStringLiteral("loss")},
        {QStringLiteral("Last Price"), DeskFormat::price(row.ltp()), QString()},
        {QStringLiteral("Strength"),
            QString::number(row.highRunLength() + row.lowRunLength() + 2) + QStringLiteral(" swings"), QString()},
    };
}

QString strongSubtitle(const StrongRow &row)
{
    // Joining a list leaves no stray separator when the company name or the sector is empty.
    QStringList parts;
    if (!row.companyName().isEmpty())
        parts << row.companyName();
    if (!row.sector().isEmpty())
        parts << row.sector();
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString strongSwingText(const StrongSwingLabel &label)
{
    return strongDayLabel(label.date) + QStringLiteral(" \u00b7 ") + QString::number(label.price, 'f', 1);
}

QString strongEmptyTitle(const QString &cls, const std::optional<QString> &kind)
{
    // With a proximity kind set, the title names the level and the class plays no part.
    if (kind)
        return QStringLiteral("Nothing near ") + strongProximityShort(*kind) + QStringLiteral(" right now");
    return QStringLiteral("No ") + strongClassLabel(cls).toLower() + QStringLiteral(" stocks right now");
}

QString strongEmptyMessage(const std::optional<QString> &kind)
{
    return kind ? QStringLiteral("No stock is sitting that close to its last swing level. Clear the proximity filter "
                                 "to see the full list.")
                : QStringLiteral("Strong trends are rare by design. Try a shorter run length or a wider window.");
}

QString strongDeskTitle(qint64 count, bool isUp)
{
    // Just a count of 1 takes the singular, so zero reads "0 stocks".
    return QString::number(count) + (count == 1 ? QStringLiteral(" stock") : QStringLiteral(" stocks"))
        + QStringLiteral(" in a strong ") + (isUp ? QStringLiteral("uptrend") : QStringLiteral("downtrend"));
}

QString strongDeskEmptyTitle(const QString &cls, const std::optional<QString> &kind)
{
    if (kind)
        return QStringLiteral("Nothing ") + strongProximityLabel(*kind).toLower();
    return QStringLiteral("0 ") + strongClassLabel(cls).toLower() + QStringLiteral(" stocks");
}

QString strongCalloutBody(const StrongRow &row)
{
    const bool up = row.isUp();
    return QString::number(row.highCount()) + (up ? QStringLiteral(" HH \u00b7 ") : QStringLiteral(" LH \u00b7 "))
        + QString::number(row.lowCount()) + (up ? QStringLiteral(" HL") : QStringLiteral(" LL"));
}

QString strongClassSentence(const QString &cls)
{
    if (cls == strongUpClass)
        return QStringLiteral(
            "A confirmed run of higher peaks AND higher valleys \u2014 a steady, reliable climb, not a one-off pop.");
    if (cls == strongDownClass)
        return QStringLiteral(
            "A confirmed run of lower peaks AND lower valleys \u2014 a steady, reliable slide, not a one-off dip.");
    return {};
}

QString strongMoveTone(double move)
{
    // Just an exact zero is neutral; a move that merely rounds to 0.0 still gets a gain or loss
    // tone.
    if (move == 0)
        return QStringLiteral("neutral");
    return move > 0 ? QStringLiteral("gain") : QStringLiteral("loss");
}

QList<StrongMetric> strongDeskFacts(const StrongRow &row, const std::optional<QString> &kind)
{
    const bool up = row.isUp();
    // The last prices are handed on as optionals, so an empty run is not mistaken for a price of
    // 0.
    QList<StrongMetric> facts {
        {QStringLiteral("High move"), deskPct1(row.highRunMovePct()), strongMoveTone(row.highRunMovePct())},
        {QStringLiteral("Low move"), deskPct1(row.lowRunMovePct()), strongMoveTone(row.lowRunMovePct())},
        {up ? QStringLiteral("Last HH") : QStringLiteral("Last LH"), deskPriceC(row.lastHighPrice()), QString()},
        {up ? QStringLiteral("Last HL") : QStringLiteral("Last LL"), deskPriceC(row.lastLowPrice()), QString()},
    };
    // The fifth fact appears when the kind is known and the row has its distance, shown without
    // its sign.
    if (const auto distance = strongProximityDistance(row, kind))
        facts.append({QStringLiteral("To ") + strongProximityShort(*kind), deskPlainPctC(std::abs(*distance)),
            QStringLiteral("amber")});
    return facts;
}

QList<StrongMetric> strongDeskSwings(const StrongRow &row, const QDateTime &now)
{
    const QList<StrongSwingLabel> sequence = row.swingSequence();
    QList<StrongMetric> swings;
    // Walks back from the newest pivot and stops after eight: of 11 pivots, indexes 10 down to 3
    // are shown. Labels were set over the full sequence beforehand, so the oldest one shown is
    // still judged against pivots that are cut off here.
    for (qsizetype i = sequence.size() - 1; i >= 0 && swings.size() < 8; --i) {
        const StrongSwingLabel &label = sequence[i];
        // A blank date stays "-", while a date that does not read is shown as it was written.
        QString day = QStringLiteral("-");
        if (!label.date.trimmed().isEmpty()) {
            const auto parsed = strongDayOf(label.date);
            // Noon is used because midnight can be missing in local time on the day a daylight
            // saving change takes place.
            day = parsed ? DeskFormat::date(QDateTime(*parsed, QTime(12, 0)), now) : label.date;
        }
        swings.append({label.label + QStringLiteral("  ") + day,
            std::isfinite(label.price) ? DeskFormat::price(label.price) : QStringLiteral("-"),
            strongToneOf(label.tone())});
    }
    return swings;
}

QList<StrongDeskColumn> strongDeskColumns(const std::optional<QString> &kind, bool isUp)
{
    // After the id and title come the width and the priority that strongFittedColumns passes to
    // deskFitColumns. The stock column has no width of its own; the other fixed widths add up to
    // 922, or 1006 with the distance column.
    QList<StrongDeskColumn> columns {
        {QStringLiteral("stock"), QStringLiteral("Stock"), std::nullopt, 0, {}},
        {QStringLiteral("ltp"), QStringLiteral("LTP"), 92, 0, {}},
        {QStringLiteral("change"), QStringLiteral("Change"), 92, 1, {}},
        {QStringLiteral("run"), QStringLiteral("Run"), 108, 1,
            QStringLiteral("Highs (solid) and lows (faded), oldest first")},
        {QStringLiteral("highs"), isUp ? QStringLiteral("HH") : QStringLiteral("LH"), 56, 2,
            isUp ? QStringLiteral("Higher highs in a row") : QStringLiteral("Lower highs in a row")},
        {QStringLiteral("lows"), isUp ? QStringLiteral("HL") : QStringLiteral("LL"), 56, 2,
            isUp ? QStringLiteral("Higher lows in a row") : QStringLiteral("Lower lows in a row")},
    };
    // Added between the two halves so that the distance stands right after the run counts and
    // before the moves.
    if (kind)
        columns.append({QStringLiteral("distance"), QStringLiteral("To ") + strongProximityShort(*kind), 84, 0, {}});
    columns.append({
        {QStringLiteral("highMove"), QStringLiteral("High move"), 94, 2, {}},
        {QStringLiteral("lowMove"), QStringLiteral("Low move"), 94, 3, {}},
        {QStringLiteral("lastHigh"), isUp ? QStringLiteral("Last HH") : QStringLiteral("Last LH"), 92, 3, {}},
        {QStringLiteral("lastLow"), isUp ? QStringLiteral("Last HL") : QStringLiteral("Last LL"), 92, 3, {}},
        {QStringLiteral("gap"), QString(), 16, 4, {}},
        {QStringLiteral("sector"), QStringLiteral("Sector"), 130, 4, {}},
    });
    return columns;
}

QList<StrongDeskColumn> strongFittedColumns(const std::optional<QString> &kind, bool isUp, double width)
{
    const QList<StrongDeskColumn> all = strongDeskColumns(kind, isUp);
    // Must keep the order of the full list, since the indexes that come back from deskFitColumns
    // are used to look up columns in it.
    QList<DeskFitColumn> fit;
    for (const StrongDeskColumn &column : all)
        fit.append({column.width, column.priority});
    QList<StrongDeskColumn> kept;
    for (int i : deskFitColumns(width, fit))
        kept.append(all[i]);
    return kept;
}

} // namespace tessaron
