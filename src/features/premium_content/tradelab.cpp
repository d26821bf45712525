/*
 * Places price levels around a reference price, measures how far each lies from it and sums up a
 * list of picks for display. Plain functions work on typed values, and TradeLabKit wraps them for
 * QML, turning variant maps into levels and the results back into maps. A figure that can't be
 * worked out is an empty optional in the first layer and an empty QVariant in the second. Nothing
 * is kept between calls, so the order of calls does not matter.
 */
#include "features/premium_content/tradelab.h"

#include "kits/desk/deskformat.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace tessaron {

namespace TradeLab {

double refPrice(double alertPrice, bool useAlertPrice, double ltp)
{
    // An alert price of 0 or less falls through to the live price even when it was asked for.
    if (useAlertPrice && alertPrice > 0)
        return alertPrice;
    // The 0 works as "no reference": distanceTo() then returns nothing and ladder() leaves out the
    // reference row.
    return ltp > 0 ? ltp : 0;
}

std::optional<double> distanceTo(double level, double reference)
{
    // Written as negated comparisons so that NaN is turned away too; level <= 0 would let it pass.
    if (!(level > 0) || !(reference > 0))
        return std::nullopt;
    // Signed: from a reference of 100, a level of 110 gives 10 and a level of 95 gives -5.
    return (level - reference) / reference * 100;
}

QList<LadderRow> ladder(const QList<Level> &levels, double reference)
{
    QList<Level> kept;
    // Also drops NaN prices, which would break the strict ordering the sort below relies on.
    std::copy_if(levels.cbegin(), levels.cend(), std::back_inserter(kept), [](const Level &l) { return l.price > 0; });
    std::stable_sort(kept.begin(), kept.end(), [](const Level &a, const Level &b) { return a.price > b.price; });
    QList<LadderRow> rows;
    // Without a positive reference the row counts as placed from the start, so neither insertion
    // below runs.
    bool placed = !(reference > 0);
    for (const Level &level : std::as_const(kept)) {
        // Strictly below, so a level equal to the reference stays above its row: 120, 100 and 90
        // around 100 give 120, 100, reference, 90.
        if (!placed && level.price < reference) {
            rows.append({{}, true});
            placed = true;
        }
        rows.append({level, false});
    }
    // Reached when no kept level is below the reference, also when no level was kept; the result
    // is then the reference row alone.
    if (!placed)
        rows.append({{}, true});
    return rows;
}

QString sentence(const QString &text)
{
    const QStringList words = text.trimmed().split(QRegularExpression(QStringLiteral("\\s+")));
    // Splitting blank text gives one empty word, not an empty list, so the first word is tested as
    // well. Blank input comes back unchanged.
    if (words.isEmpty() || words.first().isEmpty())
        return text;
    QStringList out {words.first()};
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString &word = words.at(i);
        // A word of two or more characters that upper-casing leaves alone is kept, so "Near 50 EMA
        // Zone" becomes "Near 50 EMA zone". A lone "A" is lowered.
        out << (word.size() >= 2 && word == word.toUpper() ? word : word.toLower());
    }
    return out.join(u' ');
}

QString plural(int count, const QString &singular, const QString &pluralNoun)
{
    return QString::number(count) + u' ' + (count == 1 ? singular : pluralNoun);
}

} // namespace TradeLab

QVariant TradeLabKit::distanceTo(double level, double reference) const
{
    const std::optional<double> d = TradeLab::distanceTo(level, reference);
    // An empty value rather than 0, since 0 would mean the level sits on the reference.
    return d ? QVariant(*d) : QVariant();
}

QVariantList TradeLabKit::ladder(const QVariantList &levels, double reference) const
{
    QList<TradeLab::Level> list;
    for (const QVariant &entry : levels) {
        const QVariantMap m = entry.toMap();
        // A missing key turns into an empty string, 0 or false, so an entry without a price gets 0
        // and is dropped by TradeLab::ladder().
        list.append({m.value(QStringLiteral("label")).toString(), m.value(QStringLiteral("price")).toDouble(),
            m.value(QStringLiteral("tone")).toString(), m.value(QStringLiteral("reached")).toBool()});
    }
    QVariantList rows;
    for (const TradeLab::LadderRow &row : TradeLab::ladder(list, reference)) {
        if (row.isReference) {
            // Has no label, tone, reached or distance, so a reader must check isReference before
            // using those keys.
            rows.append(QVariantMap {{QStringLiteral("isReference"), true}, {QStringLiteral("price"), reference}});
            continue;
        }
        rows.append(QVariantMap {{QStringLiteral("isReference"), false}, {QStringLiteral("label"), row.level.label},
            {QStringLiteral("price"), row.level.price}, {QStringLiteral("tone"), row.level.tone},
            {QStringLiteral("reached"), row.level.reached},
            {QStringLiteral("distance"), distanceTo(row.level.price, reference)}});
    }
    return rows;
}

QVariantList TradeLabKit::stats(const QVariantList &rows) const
{
    const auto run = [](const QString &text, const char *tone) {
        return QVariantMap {{QStringLiteral("text"), text}, {QStringLiteral("tone"), QString::fromLatin1(tone)}};
    };
    const auto toneOf = [](double v) { return v > 0 ? "gain" : v < 0 ? "loss" : "neutral"; };
    int up = 0;
    int down = 0;
    int priced = 0;
    double sum = 0;
    QString topSymbol;
    std::optional<double> top;
    std::optional<qint64> latest;
    for (const QVariant &entry : rows) {
        const QVariantMap row = entry.toMap();
        const QVariant change = row.value(QStringLiteral("change"));
        // Picks without a change stay out of the counts, the average and the top, rather than
        // weighing in as 0. A null can arrive as a valid QVariant, hence both tests.
        if (change.isValid() && !change.isNull()) {
            const double c = change.toDouble();
            ++priced;
            sum += c;
            // Adds 0 or 1. A change of exactly 0 counts as neither but still enters the average:
            // 2, 0 and -1 give 1 up, 1 down and an average of 0.33.
            up += c > 0;
            down += c < 0;
            // Starting from no value lets a list of falls have a top: -3 and -1 give -1. On a tie
            // the earlier row stays.
            if (!top || c > *top) {
                top = c;
                topSymbol = row.value(QStringLiteral("symbol")).toString();
            }
        }
        // Read outside the change test, so a pick without a change can still be the latest.
        const QVariant date = row.value(QStringLiteral("date"));
        if (date.isValid() && !date.isNull())
            latest = std::max(latest.value_or(date.toLongLong()), date.toLongLong());
    }
    QVariantList stats;
    stats.append(QVariantMap {{QStringLiteral("label"), QStringLiteral("Up / down")},
        {QStringLiteral("runs"),
            QVariantList {run(QString::number(up), up > 0 ? "gain" : "text"), run(QStringLiteral(" / "), "muted"),
                run(QString::number(down), down > 0 ? "loss" : "text")}}});
    // Coloured by the figure's own sign: a tiny rise reads 0.00% in the gain colour.
    const std::optional<double> average = priced > 0 ? std::optional(sum / priced) : std::nullopt;
    // With nothing priced, the formatter gets an empty optional and the tone is neutral; the entry
    // itself is still listed.
    stats.append(QVariantMap {{QStringLiteral("label"), QStringLiteral("Avg change")},
        {QStringLiteral("runs"), QVariantList {run(DeskFormat::percent(average), toneOf(average.value_or(0)))}}});
    if (top) {
        stats.append(QVariantMap {{QStringLiteral("label"), QStringLiteral("Top today")},
            {QStringLiteral("runs"),
                QVariantList {run(topSymbol + u' ', "text"), run(DeskFormat::percent(top), toneOf(*top))}}});
    }
    // Shown through the page's DeskFormat.date, which knows the current year.
    if (latest) {
        // Keeps an empty runs list, so code that walks the runs of each entry needs no special
        // case.
        stats.append(QVariantMap {{QStringLiteral("label"), QStringLiteral("Latest pick")},
            {QStringLiteral("runs"), QVariantList {}}, {QStringLiteral("date"), *latest}});
    }
    return stats;
}

} // namespace tessaron

#include "moc_tradelab.cpp"
