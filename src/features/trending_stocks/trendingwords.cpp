/*
 * Turns the trending feature's enums, scores and figures into strings, lists and maps that QML can
 * read, and QML's loosely typed values back into numbers. The methods are static and share no
 * state beyond a constant filter table, so they can be called in any order. Labels, colours and
 * thresholds come mostly from the trendingformat functions, and small helpers here pack them into
 * maps so that a heat or a driver has the same keys wherever it appears. Values from QML pass
 * through one strict reader where a missing figure must stay distinct from zero. The wording in
 * the education sheet repeats limits that are also kept in code, so the two have to change
 * together.
 */
#include "features/trending_stocks/trendingwords.h"

#include "core/time/figureformat.h"
#include "features/scanner_kit/learnsheet.h"
#include "features/trending_stocks/trendingformat.h"
#include "features/trending_stocks/trendingmodels.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

QString argb(const QColor &color)
{
    // HexArgb keeps the alpha channel, which the default name() format would drop.
    return color.name(QColor::HexArgb);
}

// Gives nullopt for a missing value, a null, or text that is not a number. A real 0 comes back as
// 0, so callers can tell "no figure" from "zero". NaN and infinity pass through, and callers that
// mind must test for them.
std::optional<double> numberOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// A missing or unreadable part counts as 0 here, unlike in numberOf, because a driver has to be
// chosen from whatever parts there are. The four values are passed by position, so their order
// must match ScoreComponents.
ScoreComponents componentsOf(const QVariantMap &map)
{
    auto part = [&map](const char *key) {
        const QVariant value = map.value(QLatin1String(key));
        return value.isValid() ? value.toDouble() : 0.0;
    };
    return {part("turnover"), part("volume"), part("transactions"), part("movement")};
}

// Shared by driverOf and driverRows, so a key added here reaches both.
QVariantMap driverMap(TrendingDriver driver)
{
    return {{QStringLiteral("key"), trendingDriverKey(driver)},
        {QStringLiteral("reason"), trendingDriverReason(driver)},
        {QStringLiteral("label"), trendingDriverLabel(driver)}, {QStringLiteral("icon"), trendingDriverIcon(driver)},
        {QStringLiteral("color"), argb(trendingDriverColor(driver))},
        {QStringLiteral("weight"), trendingDriverWeight(driver)},
        {QStringLiteral("description"), trendingDriverDescription(driver)}};
}

// scale is the size of one shown unit in plain figures: a crore is 10,000,000, so 30 Rs Crore
// stands for 300,000,000 rupees. Figures shown as they are have a scale of 1.
struct FilterSpec {
    const char *key, *title, *unit;
    double scale;
};
// The order of the entries is the order of the rows that filterSpecs returns. The texts are read
// as Latin-1, so they must stay within that character set.
const FilterSpec kFilterSpecs[] = {
    {"marketCap", "Market value", "Rs Crore", 10000000},
    {"profit", "Net profit", "Rs Crore", 10000000},
    {"eps", "Earnings per share (EPS)", "Rs", 1},
    {"pe", "Price to earnings (P/E)", "times", 1},
    {"pb", "Price to book (P/B)", "times", 1},
    {"paidUpCapital", "Paid-up capital", "Rs Crore", 10000000},
};

// Keeps trailing zeros and uses a point whatever the system locale: 2.5 with two decimals gives
// "2.50".
QString fixedText(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

QVariantMap TrendingWords::heatOf(double score)
{
    const TrendingHeat heat = trendingHeatOf(score);
    QVariantList palette;
    for (const QColor &color : trendingHeatPalette(heat))
        palette.append(argb(color));
    return {{QStringLiteral("key"), trendingHeatKey(heat)}, {QStringLiteral("label"), trendingHeatLabel(heat)},
        {QStringLiteral("icon"), trendingHeatIcon(heat)}, {QStringLiteral("color"), argb(trendingHeatColor(heat))},
        {QStringLiteral("palette"), palette}};
}

QVariantList TrendingWords::zones()
{
    QVariantList list;
    // Neighbouring zones share a bound, which leaves no gap between 0 and 100. The shared score
    // belongs to the upper zone, since each zone is looked up by its low end.
    const std::pair<TrendingHeat, std::pair<int, int>> zones[] = {{TrendingHeat::active, {0, 25}},
        {TrendingHeat::warm, {25, 40}}, {TrendingHeat::hot, {40, 60}}, {TrendingHeat::onFire, {60, 100}}};
    for (const auto &[heat, range] : zones) {
        // The look comes from scoring the low bound, so these bounds must agree with
        // trendingHeatOf: the second zone is labelled warm only while a score of 25 counts as
        // warm.
        QVariantMap zone = heatOf(range.first);
        zone.insert(QStringLiteral("from"), range.first);
        zone.insert(QStringLiteral("to"), range.second);
        list.append(zone);
    }
    return list;
}

QVariantMap TrendingWords::driverOf(const QVariantMap &components)
{
    return driverMap(trendingDriverOf(componentsOf(components)));
}

QVariantList TrendingWords::driverRows(const QVariantMap &components)
{
    const ScoreComponents parts = componentsOf(components);
    // Chosen once from all the parts before the loop, so every row is compared with the same main
    // driver.
    const TrendingDriver main = trendingDriverOf(parts);
    QVariantList rows;
    for (const TrendingDriver driver : trendingDrivers()) {
        QVariantMap row = driverMap(driver);
        row.insert(QStringLiteral("value"), trendingDriverValue(driver, parts));
        row.insert(QStringLiteral("main"), driver == main);
        rows.append(row);
    }
    return rows;
}

QVariantList TrendingWords::periods()
{
    QVariantList list;
    for (const TrendingPeriod period : trendingPeriods())
        list.append(QVariantMap {{QStringLiteral("days"), trendingPeriodDays(period)},
            {QStringLiteral("label"), trendingPeriodLabel(period)},
            {QStringLiteral("phrase"), trendingPeriodPhrase(period)}});
    return list;
}

QVariantList TrendingWords::sorts()
{
    QVariantList list;
    for (const TrendingSort sort : trendingSorts())
        list.append(QVariantMap {{QStringLiteral("key"), trendingSortKey(sort)},
            {QStringLiteral("label"), trendingSortLabel(sort)}, {QStringLiteral("icon"), trendingSortIcon(sort)}});
    return list;
}

QString TrendingWords::phraseFor(int days)
{
    return trendingPeriodPhraseFor(days);
}

QString TrendingWords::busierThan(int rank, int total)
{
    // QML gets a plain string, so the absent label becomes an empty one.
    return trendingBusierThanLabel(rank, total).value_or(QString());
}

QString TrendingWords::shortSector(const QString &sector)
{
    return trendingShortSector(sector);
}

QVariantList TrendingWords::presets()
{
    QVariantList list;
    for (const TrendingPreset &preset : TrendingPreset::presets()) {
        // Copied entry by entry because QML takes a map of variants, not the preset's own
        // container of filters.
        QVariantMap filters;
        for (auto it = preset.filters.cbegin(); it != preset.filters.cend(); ++it)
            filters.insert(it.key(), it.value());
        list.append(QVariantMap {{QStringLiteral("key"), preset.key}, {QStringLiteral("label"), preset.label},
            {QStringLiteral("icon"), preset.icon}, {QStringLiteral("description"), preset.description},
            {QStringLiteral("filters"), filters}});
    }
    return list;
}

QVariantMap TrendingWords::withRange(
    const QVariantMap &filters, const QString &key, const QVariant &min, const QVariant &max)
{
    // The edit is left to TrendingQuery::withRange, so the rule for naming and removing bounds
    // lives in one place. The map is turned into a query, edited, and turned back.
    TrendingQuery query;
    for (auto it = filters.cbegin(); it != filters.cend(); ++it) {
        // An entry without a readable number is dropped here and does not return in the result. A
        // bound of 0 is kept.
        if (const auto value = numberOf(it.value()))
            query.filters.insert(it.key(), *value);
    }
    // Empty or unreadable bounds arrive as nullopt, so the invalid value that parseField gives for
    // a blank field can be passed straight in.
    const TrendingQuery edited = query.withRange(key, numberOf(min), numberOf(max));
    QVariantMap result;
    for (auto it = edited.filters.cbegin(); it != edited.filters.cend(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

// An empty list also gives 0, which is then no valid index, so the caller must check the size
// first.
int TrendingWords::nearestIndex(const QVariantList &choices, double value)
{
    int best = 0;
    for (int i = 1; i < choices.size(); ++i) {
        // The strict comparison is what keeps the earlier choice on a tie. For 10, 20, 40 and the
        // value 30, index 1 wins with a distance of 10, and 40 at the same distance does not
        // replace it.
        if (std::abs(choices[i].toDouble() - value) < std::abs(choices[best].toDouble() - value))
            best = i;
    }
    return best;
}

QVariantList TrendingWords::withCurrent(const QVariantList &choices, double value)
{
    // The match is exact, with no tolerance. When it succeeds the list goes back untouched, in its
    // own order and with its own value types.
    const bool listed
        = std::any_of(choices.begin(), choices.end(), [value](const QVariant &c) { return c.toDouble() == value; });
    if (listed)
        return choices;
    QList<double> numbers;
    for (const QVariant &choice : choices)
        numbers.append(choice.toDouble());
    numbers.append(value);
    // Sorts the whole list, so any other order the choices had is lost: 10, 20, 50 with 30 becomes
    // 10, 20, 30, 50, all as doubles.
    std::sort(numbers.begin(), numbers.end());
    QVariantList sorted;
    for (const double number : numbers)
        sorted.append(number);
    return sorted;
}

QVariantList TrendingWords::filterSpecs(const QStringList &offered)
{
    QVariantList list;
    for (const FilterSpec &spec : kFilterSpecs) {
        // The offered list only selects rows. Its order has no effect, and a key that is not in
        // the table is ignored.
        if (offered.contains(QLatin1String(spec.key)))
            list.append(QVariantMap {{QStringLiteral("key"), QLatin1String(spec.key)},
                {QStringLiteral("title"), QLatin1String(spec.title)},
                {QStringLiteral("unit"), QLatin1String(spec.unit)}, {QStringLiteral("scale"), spec.scale}});
    }
    return list;
}

QString TrendingWords::fieldText(const QVariant &value)
{
    const std::optional<double> number = numberOf(value);
    if (!number || !std::isfinite(*number))
        return {};
    // Whole numbers are printed without decimals. The limit of 1e15 keeps the cast well inside the
    // range of qint64; larger values take the path below.
    if (*number == std::round(*number) && std::abs(*number) < 1e15)
        return QString::number(qint64(*number));
    QString text = QString::number(*number, 'f', 4);
    // Trimming stops at the decimal point, so zeros of the whole part survive: 2.5 goes from
    // "2.5000" to "2.5", while 10.00001 goes from "10.0000" to "10." and then loses the point.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QVariant TrendingWords::parseField(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok && std::isfinite(value) ? QVariant(value) : QVariant();
}

QString TrendingWords::reading(const QString &symbol, double score, double changePct)
{
    QString heat;
    // There is no default case, so a compiler can warn when a new heat is added without a
    // sentence.
    switch (trendingHeatOf(score)) {
    case TrendingHeat::onFire: heat = symbol + QStringLiteral(" is one of the busiest stocks right now."); break;
    case TrendingHeat::hot: heat = symbol + QStringLiteral(" is clearly busier than most stocks."); break;
    case TrendingHeat::warm: heat = symbol + QStringLiteral(" is getting steady, above-average interest."); break;
    case TrendingHeat::active:
        heat = symbol + QStringLiteral(" is trading well, but it is not a crowd favourite.");
        break;
    }
    QString price;
    // The words carry the direction, so a fall is printed without its minus sign: -1.5 reads "went
    // down 1.50%". NaN is neither above nor below zero and ends in the "did not change" sentence.
    if (changePct > 0)
        price = QStringLiteral("The price went up %1% on the latest day.").arg(fixedText(changePct, 2));
    else if (changePct < 0)
        price = QStringLiteral("The price went down %1% on the latest day, so the crowd may be selling.")
                    .arg(fixedText(std::abs(changePct), 2));
    else
        price = QStringLiteral("The price did not change on the latest day.");
    return heat + u' ' + price;
}

QString TrendingWords::sortFact(const QString &sort, double turnover, double volume, double transactions)
{
    if (sort == QLatin1String("volume"))
        return FigureFormat::compact(volume) + QStringLiteral(" shares traded");
    if (sort == QLatin1String("transactions"))
        return FigureFormat::compact(transactions) + QStringLiteral(" trades");
    // Turnover is the fallback, so an unknown or empty sort key also shows the money traded.
    return FigureFormat::rupees(turnover) + QStringLiteral(" traded");
}

QVariantList TrendingWords::companyNumbers(const QVariantMap &stock)
{
    QVariantList tiles;
    auto add = [&tiles](const QString &label, const QString &value, const QString &tone) {
        tiles.append(QVariantMap {
            {QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("tone"), tone}});
    };
    const QString primary = QStringLiteral("primary");
    // In each of these blocks a missing figure adds no tile, while a figure of 0 still adds one.
    // The order of the blocks is the order of the tiles.
    if (const auto v = numberOf(stock.value(QStringLiteral("marketCap"))))
        add(QStringLiteral("Market value"), FigureFormat::rupees(*v), primary);
    // Only a figure below zero takes the "loss" tone; a profit of exactly 0 stays primary.
    if (const auto v = numberOf(stock.value(QStringLiteral("profit"))))
        add(QStringLiteral("Net profit"), FigureFormat::rupees(*v), *v < 0 ? QStringLiteral("loss") : primary);
    if (const auto v = numberOf(stock.value(QStringLiteral("eps"))))
        add(QStringLiteral("EPS"), FigureFormat::amount(*v), *v < 0 ? QStringLiteral("loss") : primary);
    // A ratio of price to earnings says nothing useful without positive earnings, so zero and
    // negative values are put in words instead of as a multiple.
    if (const auto v = numberOf(stock.value(QStringLiteral("pe"))))
        add(QStringLiteral("P/E"), *v > 0 ? fixedText(*v, 1) + u'x' : QStringLiteral("No profit"), primary);
    if (const auto v = numberOf(stock.value(QStringLiteral("pb"))))
        add(QStringLiteral("P/B"), fixedText(*v, 2) + u'x', primary);
    if (const auto v = numberOf(stock.value(QStringLiteral("paidUpCapital"))))
        add(QStringLiteral("Paid-up capital"), FigureFormat::rupees(*v), primary);
    return tiles;
}

QString TrendingWords::flameLabel(double score)
{
    // Each flame covers 20 points, so a score of 46 gives 2.3. Scores outside 0 to 100 are held at
    // no flames or five.
    const double flames = std::clamp(5 * score / 100, 0.0, 5.0);
    // clamp returns NaN unchanged, so the finite test turns such a score into 0.0 flames. The heat
    // word is taken from the raw score.
    return trendingHeatLabel(trendingHeatOf(score)) + QStringLiteral(". ")
        + fixedText(std::isfinite(flames) ? flames : 0.0, 1) + QStringLiteral(" of 5 flames");
}

QVariantMap TrendingWords::education()
{
    ScannerEducation e;
    e.title = QStringLiteral("Trending Stocks");
    e.subtitle = QStringLiteral("See which stocks everyone is trading right now.");
    e.icon = QStringLiteral("flame");
    e.whatItIs = QStringLiteral(
        "A trending stock is one that lots of people are buying and selling. This list ranks NEPSE companies by how "
        "busy their trading was over the period you pick. Busy stocks are where the crowd's attention is, so they are "
        "often in the news and move more than quiet ones.");
    e.howToRead = QStringLiteral(
        "The flames show how busy a stock is. Five full flames means it is as busy as the busiest stock. The word next "
        "to them (On fire, Hot, Warm or Active) sums it up, and \"Busier than 90%\" tells you how many other stocks it "
        "beats. The line under it says why it is busy, like \"Many traders\" or \"Big money flow\". Tap a stock to see "
        "the full picture.");
    e.newToThis = QStringLiteral(
        "Busy does not mean the price will go up. A crowd can be selling just as hard as it is buying. Check today's "
        "move (green or red) and the company's numbers before you act. Try \"Profitable\" or \"Big companies\" to "
        "start "
        "with steadier names.");
    // These weights are plain text, while driver rows take theirs from trendingDriverWeight, so a
    // changed weight has to be edited here too.
    e.ifYouTrade = QStringLiteral(
        "Score = 40% turnover + 25% volume + 20% trades + 15% price swings, each scaled against the most active "
        "eligible stock in the window. Thin, circuit-locked names are dropped by a minimum turnover and trade-count "
        "gate, which you can change under Filters. Longer periods favour steady leaders. 1D shows today's spikes.");
    // The score limits 25, 40 and 60 below repeat those in zones(), and the 20 points per flame
    // repeat the sum in flameLabel. Change them together.
    e.glossary = {
        {QStringLiteral("Flames"),
            QStringLiteral("How busy a stock is. Each flame is 20 points of the activity score.")},
        {QStringLiteral("Activity score"),
            QStringLiteral("How busy a stock is, from 0 to 100, compared with the busiest one.")},
        {QStringLiteral("On fire"), QStringLiteral("Score 60 or more. Among the very busiest.")},
        {QStringLiteral("Hot"), QStringLiteral("Score 40 to 59. Clearly busier than most.")},
        {QStringLiteral("Warm"), QStringLiteral("Score 25 to 39. Steady, above-average interest.")},
        {QStringLiteral("Active"), QStringLiteral("Under 25. Trading well, but not a crowd magnet.")},
        {QStringLiteral("Money traded"),
            QStringLiteral("Turnover. The total rupee value of all trades in the period.")},
        {QStringLiteral("Shares traded"), QStringLiteral("Volume. How many shares changed hands.")},
        {QStringLiteral("Trades"), QStringLiteral("How many separate deals happened. Many trades means many people.")},
        {QStringLiteral("Today"), QStringLiteral("The price change of the latest session only, not the whole period.")},
    };
    return e.toMap();
}

} // namespace tessaron

#include "moc_trendingwords.cpp"
