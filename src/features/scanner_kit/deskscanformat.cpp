/*
 * Turns scan values into display text, app colours into desk palette tones, and a column list into
 * the part that fits a width. The functions keep no state beyond constant patterns compiled once,
 * so they can be called in any order. Formatters of an optional double pass it through usable()
 * and fall back on the shared placeholder; those of a plain double leave that check to the caller.
 * Text that cannot be read as a day is handed back rather than dropped.
 */
#include "features/scanner_kit/deskscanformat.h"

#include "core/theme/appcolors.h"
#include "core/time/markettime.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/deskpalette.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace tessaron {

namespace {

// Infinities are refused along with NaN, so neither reaches the number formatting.
bool usable(std::optional<double> value)
{
    return value && std::isfinite(*value);
}

// A calendar day or an instant from ISO-8601 text; a time without a zone
// is Nepal wall time, the market's.
std::optional<QDateTime> isoInstant(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The date reader also takes a date with a time after it: only a bare date is a day.
    const QDate day = trimmed.size() == 10 ? QDate::fromString(trimmed, Qt::ISODate) : QDate();
    // Noon keeps a bare day clear of midnight: 12:00 in Nepal falls on the same date in UTC.
    if (day.isValid())
        return QDateTime(day, QTime(12, 0), QTimeZone(MarketTime::NepalOffsetSeconds));
    QDateTime instant = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!instant.isValid())
        return std::nullopt;
    // Text without a zone parses as local time. Rebuilding from its date and time keeps the clock
    // reading, so 11:00 stays 11:00 in Nepal; a zone conversion would shift it by the machine's
    // offset.
    if (instant.timeSpec() == Qt::LocalTime)
        instant = QDateTime(instant.date(), instant.time(), QTimeZone(MarketTime::NepalOffsetSeconds));
    return instant;
}

bool isAcronym(const QString &word)
{
    // A capital is required because text such as "2024" also equals its own upper case.
    static const QRegularExpression letter(QStringLiteral("[A-Z]"));
    return word.size() >= 4 && word == word.toUpper() && word.contains(letter);
}

} // namespace

QString deskPct1(std::optional<double> value)
{
    if (!usable(value))
        return DeskFormat::placeholder;
    // The sign is taken before rounding and the digits from the magnitude, so 0.04 reads "+0.0%".
    const QString sign = *value > 0 ? QStringLiteral("+") : *value < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(std::fabs(*value), 'f', 1) + QLatin1Char('%');
}

QString deskSignedPct(double value)
{
    const QString sign = value > 0 ? QStringLiteral("+") : value < 0 ? QStringLiteral("\u2212") : QString();
    return sign + QString::number(std::fabs(value), 'f', 1) + QLatin1Char('%');
}

QString deskPlainPctC(std::optional<double> value)
{
    if (!usable(value))
        return DeskFormat::placeholder;
    return QString::number(*value, 'f', 1) + QLatin1Char('%');
}

QString deskPriceC(std::optional<double> value)
{
    if (!usable(value) || *value == 0)
        return DeskFormat::placeholder;
    return DeskFormat::price(value);
}

QString deskIsoDay(const std::optional<QString> &text, const QDateTime &now)
{
    if (!text || text->isEmpty())
        return DeskFormat::placeholder;
    const std::optional<QDateTime> instant = isoInstant(*text);
    return instant ? DeskFormat::date(*instant, now) : *text;
}

QString deskDaysAgo(std::optional<qint64> days)
{
    if (!days)
        return DeskFormat::placeholder;
    // Zero and negative counts both read as today.
    if (*days < 1)
        return QStringLiteral("Today");
    if (*days == 1)
        return QStringLiteral("Yesterday");
    return QString::number(*days) + QStringLiteral(" days ago");
}

QString formatPercentage(double value)
{
    return (value >= 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', 2) + QLatin1Char('%');
}

QString scanDayLabel(const QString &text)
{
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    // Only the first ten characters were parsed, so the eleventh must be a time separator:
    // "2024-03-05T10:00" gives "Mar 5", while "2024-03-051" comes back whole.
    if (!day.isValid() || (text.size() > 10 && text.at(10) != u'T' && text.at(10) != u' '))
        return text;
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("MMM d"));
}

QString deskMonthFirst(const QString &text)
{
    // The word boundaries keep "112 Jan" and "12 January" from matching in part.
    static const QRegularExpression dayMonth(
        QStringLiteral("\\b(\\d{1,2}) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\\b"));
    QString result = text;
    return result.replace(dayMonth, QStringLiteral("\\2 \\1"));
}

QString deskSentence(const QString &text)
{
    QStringList words = text.split(QLatin1Char(' '));
    // Starts at the second word; the first keeps its case.
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString &word = words[i];
        const QString rest = word.mid(1);
        // "Engulfing" is lowered because all after its first letter is lower case; "MACD" stays,
        // but "RSI" is too short and becomes "rsi".
        if (word.size() < 4 || rest == rest.toLower())
            words[i] = word.toLower();
    }
    return words.join(QLatin1Char(' '));
}

QString deskSentenceCase(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = text.trimmed().split(blanks);
    // Splitting an empty string yields one empty word, so blank text returns here unchanged.
    if (words.size() == 1 && words.first().isEmpty())
        return text;
    QStringList out;
    out.reserve(words.size());
    for (const QString &word : words) {
        // Tested before the position, so an acronym survives in first place too: "new NPAT High"
        // becomes "New NPAT high".
        if (isAcronym(word))
            out.append(word);
        else if (out.isEmpty())
            out.append(word.left(1).toUpper() + word.mid(1).toLower());
        else
            out.append(word.toLower());
    }
    return out.join(QLatin1Char(' '));
}

QColor deskTone(const DeskPalette &palette, const QColor &colour)
{
    // The first match wins, so the order decides where two app colours are equal.
    const AppColors &app = AppColors::instance();
    if (colour == app.gain())
        return palette.gain;
    if (colour == app.loss())
        return palette.loss;
    if (colour == app.textSecondary())
        return palette.textSecondary;
    if (colour == app.textTertiary())
        return palette.textMuted;
    return palette.fromApp(colour);
}

QColor deskToneC(const DeskPalette &palette, const QColor &colour)
{
    const AppColors &app = AppColors::instance();
    if (colour == app.gain())
        return palette.gain;
    if (colour == app.loss())
        return palette.loss;
    if (colour == app.info())
        return palette.blue;
    // Returned as it is, ahead of fromApp(), which would otherwise take it.
    if (colour == AppColors::brandGreen())
        return colour;
    if (colour == app.textSecondary())
        return palette.textSecondary;
    if (colour == app.textTertiary())
        return palette.textMuted;
    if (colour == app.textPrimary())
        return palette.text;
    return palette.fromApp(colour);
}

// Drops one column at a time until the rest fit. With widths 100, flexible and 80, priorities 0, 1
// and 1, and a minimum of 190, the need is 26 + 370 = 396; at width 330 the last column goes,
// leaving 316 and positions 0 and 1.
QList<int> deskFitColumns(double width, const QList<DeskFitColumn> &columns, double minFlexWidth)
{
    QList<int> kept;
    for (int i = 0; i < columns.size(); ++i)
        kept.append(i);
    if (std::isnan(width))
        return kept;
    const auto need = [&] {
        double total = 26;
        for (int i : kept)
            total += columns[i].width.value_or(minFlexWidth);
        return total;
    };
    while (need() > width) {
        qsizetype drop = -1;
        for (qsizetype k = 0; k < kept.size(); ++k) {
            const int priority = columns[kept[k]].priority;
            // `drop` is a position in `kept`, not a column index. The >= makes the later of two
            // equal priorities go first.
            if (priority > 0 && (drop < 0 || priority >= columns[kept[drop]].priority))
                drop = k;
        }
        // Only columns that must stay are left, so the result may be wider than `width`.
        if (drop < 0)
            break;
        kept.removeAt(drop);
    }
    return kept;
}

} // namespace tessaron
