/*
 * Turns keys, prices and percentages into the texts and tone names that the level scanner
 * displays. The functions keep no state beyond constant lookup tables, so they can be called in
 * any order. Keys go through a table or a chain of comparisons, and an unknown key still gives a
 * result: itself, a title-cased form, a general label or tone, or an empty hint. Several desktop
 * variants override a few keys and hand the rest to the shared function, so a change there reaches
 * both layouts.
 */
#include "features/market_scanner/marketscannerwording.h"

#include "kits/desk/deskformat.h"
#include "market/utils/jsonreaders.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tessaron::scanwords {

namespace {

// Fixed decimals, and no "-0" for a value that rounds to zero.
QString fixedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    const auto zeroDigit = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); };
    // The sign goes only when every character after it is a zero or the point: -0.004 at two
    // decimals prints as "-0.00" and becomes "0.00", while "-0.01" keeps its minus.
    if (text.startsWith(QLatin1Char('-')) && std::all_of(text.cbegin() + 1, text.cend(), zeroDigit))
        text.remove(0, 1);
    return text;
}

QString lookup(const QHash<QString, QString> &table, const QString &key)
{
    // The key doubles as the default, so a key missing from the table appears as it came instead
    // of leaving a blank.
    return table.value(key, key);
}

} // namespace

QString titleCase(const QString &text)
{
    QStringList words;
    // The copy is needed because replace edits in place. Empty pieces are dropped, so doubled or
    // outer underscores leave no extra blanks: "_high__cap" gives "High Cap". Letters after the
    // first keep their case.
    for (const QString &word : QString(text).replace(QLatin1Char('_'), QLatin1Char(' ')).split(QLatin1Char(' '))) {
        if (!word.isEmpty())
            words.append(word.left(1).toUpper() + word.mid(1));
    }
    return words.join(QLatin1Char(' '));
}

QString capitalizeFirst(const QString &text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

QString rupees(double value)
{
    return DeskFormat::amount(value);
}

QString fractionPct(double fraction)
{
    // The test is on the fraction before scaling: 0.005 gives "0.5%" and 0.02 gives "2%". Negative
    // fractions also fall below 0.01, so they carry one decimal whatever their size.
    return fixedText(fraction * 100, fraction < 0.01 ? 1 : 0) + QLatin1Char('%');
}

QString fixedPct(double value, int decimals)
{
    return fixedText(value, decimals) + QLatin1Char('%');
}

QString pivotMethodLabel(const QString &method)
{
    static const QHash<QString, QString> labels {{QStringLiteral("STD"), QStringLiteral("Standard")},
        {QStringLiteral("FIB"), QStringLiteral("Fibonacci")}, {QStringLiteral("CAM"), QStringLiteral("Camarilla")},
        {QStringLiteral("WDI"), QStringLiteral("Woodie")}, {QStringLiteral("DM"), QStringLiteral("DeMark")}};
    return lookup(labels, method);
}

QString periodLabel(const QString &period)
{
    static const QHash<QString, QString> labels {{QStringLiteral("1D"), QStringLiteral("1 day")},
        {QStringLiteral("1W"), QStringLiteral("1 week")}, {QStringLiteral("1M"), QStringLiteral("1 month")},
        {QStringLiteral("3M"), QStringLiteral("3 months")}, {QStringLiteral("6M"), QStringLiteral("6 months")},
        {QStringLiteral("1Y"), QStringLiteral("1 year")}};
    return lookup(labels, period);
}

QString periodWord(const QString &period)
{
    static const QHash<QString, QString> words {{QStringLiteral("1D"), QStringLiteral("daily")},
        {QStringLiteral("1W"), QStringLiteral("weekly")}, {QStringLiteral("1M"), QStringLiteral("monthly")}};
    const auto found = words.constFind(period);
    // Periods without an adverb fall back to the longer label, so "3M" reads "3 months" and
    // callers must accept either form in their sentence.
    return found != words.cend() ? *found : periodLabel(period);
}

QString deskTimeframeLabel(const QString &timeframe)
{
    static const QHash<QString, QString> labels {{QStringLiteral("1D"), QStringLiteral("Daily")},
        {QStringLiteral("1W"), QStringLiteral("Weekly")}, {QStringLiteral("1M"), QStringLiteral("Monthly")}};
    const auto found = labels.constFind(timeframe);
    return found != labels.cend() ? *found : capitalizeFirst(periodLabel(timeframe));
}

QString pivotLevelLabel(const QString &key)
{
    return key.toUpper();
}

QString pivotLevelTone(const QString &key)
{
    // Lower-casing first makes "R1" and "r1" agree. Only the first letter decides, so a pivot key
    // such as "P" ends up neutral.
    const QString lower = key.toLower();
    if (lower.startsWith(QLatin1Char('r')))
        return QStringLiteral("loss");
    if (lower.startsWith(QLatin1Char('s')))
        return QStringLiteral("gain");
    return QStringLiteral("secondary");
}

QString fibModeLabel(const QString &mode)
{
    if (mode == QLatin1String("retracement"))
        return QStringLiteral("Pullback");
    if (mode == QLatin1String("extension"))
        return QStringLiteral("Breakout");
    return titleCase(mode);
}

QString deskFibModeLabel(const QString &mode)
{
    // "breakout" has to be caught before the shared function, which would title-case it to
    // "Breakout", the same word it gives "extension"; the two modes would then look alike on the
    // desktop.
    return mode == QLatin1String("breakout") ? QStringLiteral("Pullback, then breakout") : fibModeLabel(mode);
}

QString swingSizeLabel(const QString &key)
{
    if (key == QLatin1String("all"))
        return QStringLiteral("Any");
    // The copy is edited because remove works in place. A key without "min" is not rejected: "20"
    // also gives "≥20%".
    return QStringLiteral("≥") + QString(key).remove(QStringLiteral("min")) + QLatin1Char('%');
}

QString deskSwingSizeLabel(const QString &key)
{
    if (key == QLatin1String("all"))
        return QStringLiteral("Any");
    return QString(key).remove(QStringLiteral("min")) + QStringLiteral("%+");
}

QString tierLabel(const QString &tier)
{
    if (tier == QLatin1String("high"))
        return QStringLiteral("Large");
    if (tier == QLatin1String("mid"))
        return QStringLiteral("Medium");
    if (tier == QLatin1String("low"))
        return QStringLiteral("Small");
    return titleCase(tier);
}

QString tierTone(const QString &tier)
{
    if (tier == QLatin1String("high"))
        return QStringLiteral("brand");
    if (tier == QLatin1String("mid"))
        return QStringLiteral("info");
    // Amber serves both "low" and any unknown tier, so the tone alone does not show that a tier
    // was recognised; the hint, by contrast, is empty for an unknown one.
    return QStringLiteral("amber");
}

QString tierHint(const QString &tier)
{
    if (tier == QLatin1String("high"))
        return QStringLiteral("Market cap 2,500 Cr or more");
    if (tier == QLatin1String("mid"))
        return QStringLiteral("Market cap 500 to 2,500 Cr");
    if (tier == QLatin1String("low"))
        return QStringLiteral("Market cap under 500 Cr");
    return {};
}

QString compactMoney(double amount)
{
    return DeskFormat::rupees(std::abs(amount));
}

QString compactQty(double quantity)
{
    return DeskFormat::compact(std::abs(quantity));
}

QString zoneRange(double low, double high)
{
    const QString from = DeskFormat::whole(low);
    const QString to = DeskFormat::whole(high);
    // The formatted texts are compared, not the numbers, so bounds that differ only in what the
    // formatting drops collapse to one figure instead of a range with two equal ends. The bounds
    // are not reordered, so the caller passes the lower first.
    return from == to ? from : from + QStringLiteral("–") + to;
}

QString pctAway(double price, double level)
{
    // Written as a negation so that NaN takes this branch along with zero and negative prices,
    // which keeps the division below meaningful.
    if (!(price > 0))
        return QStringLiteral("—");
    const double d = (level - price) / price * 100;
    // From 1000 to 1057.7 is 5.77, shown as "+5.77%"; from 1000 to 769 is -23.1, shown with one
    // decimal. Sign and decimals are chosen before rounding, so 9.996 prints as "+10.00%" and
    // -0.001 as "0.00%" without a plus.
    return (d >= 0 ? QStringLiteral("+") : QString()) + fixedText(d, std::abs(d) >= 10 ? 1 : 2) + QLatin1Char('%');
}

std::optional<double> changePct(const ScanFields &json)
{
    // "price" is consulted only when "ltp" yields no number, so a row carrying both is measured
    // from "ltp".
    std::optional<double> price = asDouble(json.value(QLatin1String("ltp")));
    if (!price)
        price = asDouble(json.value(QLatin1String("price")));
    const std::optional<double> previous = asDouble(json.value(QLatin1String("prevClose")));
    // A zero previous close would be the divisor, so it counts as unknown just like a missing one.
    // With 110 against 100 the result is 10, already in percent and not a fraction.
    if (!price || !previous || *previous == 0)
        return std::nullopt;
    return (*price - *previous) / *previous * 100;
}

QString anchorLabel(const QString &anchorType)
{
    if (anchorType == QLatin1String("week52High"))
        return QStringLiteral("52-wk high");
    if (anchorType == QLatin1String("week52Low"))
        return QStringLiteral("52-wk low");
    if (anchorType == QLatin1String("recentSwingHigh"))
        return QStringLiteral("Recent high");
    if (anchorType == QLatin1String("recentSwingLow"))
        return QStringLiteral("Recent low");
    return QStringLiteral("Key level");
}

QString deskAnchorLabel(const QString &anchorType)
{
    if (anchorType == QLatin1String("week52High"))
        return QStringLiteral("52W high");
    if (anchorType == QLatin1String("week52Low"))
        return QStringLiteral("52W low");
    if (anchorType == QLatin1String("recentSwingHigh"))
        return QStringLiteral("Recent high");
    if (anchorType == QLatin1String("recentSwingLow"))
        return QStringLiteral("Recent low");
    return QStringLiteral("Key level");
}

QString deskAnchorInline(const QString &anchorType)
{
    const QString label = deskAnchorLabel(anchorType);
    // Reading the first character relies on the label never being empty, which holds because its
    // last branch is a fixed text. "52W high" keeps its capital W, while "Recent high" becomes
    // "recent high".
    return label.at(0).isDigit() ? label : label.toLower();
}

QString deskShortDate(const std::optional<QDateTime> &instant, const QDateTime &now)
{
    // The reference time is passed in, so this function never reads the clock itself.
    return instant ? DeskFormat::date(*instant, now) : DeskFormat::placeholder;
}

} // namespace tessaron::scanwords
