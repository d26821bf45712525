/*
 * Builds the scanner's labels, range texts, presets and table columns, once as C++ functions over
 * optional numbers and once as static methods for QML. The QML side converts each loose QVariant
 * to an optional first, calls the C++ function, and turns empty optionals back into invalid
 * QVariants, so an absent number is never confused with zero. Metrics are addressed by string keys
 * such as "pe" or "mcap", and a key missing from a local table falls back to a general label or a
 * default. Nothing here keeps state beyond constant lookup tables, so calls can come in any order.
 */
#include "features/fundamental_scanner/fundamentalwords.h"

#include "features/scanner_kit/deskscanformat.h"
#include "features/scanner_kit/learnsheet.h"
#include "kits/desk/deskformat.h"

#include <QHash>

#include <cmath>

namespace tessaron {

namespace {

// Inverse of fundamentalVariantNumber for finite values: an empty optional becomes an invalid
// QVariant, which that function reads as empty again.
QVariant fundNullable(std::optional<double> value)
{
    return value ? QVariant(*value) : QVariant();
}

// A desktop range bound: compact from a lakh up, else its shortest decimal form.
QString fundDeskBound(double value)
{
    // The absolute value lets large negative bounds take the compact form too: -250000 is
    // compacted, while 15 or -3 goes through fundamentalTextFor.
    if (std::abs(value) >= 100000)
        return DeskFormat::compact(value, 0);
    return fundamentalTextFor(value);
}

// Missing, null and empty entries all become nullopt, because fundamentalFilingLabel tests only
// for presence and would otherwise print a part for an empty string.
std::optional<QString> fundMapText(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QString text = value.toString();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

// Gatekeeper for every number coming from QML. Numeric text such as "12.5" converts, while
// unreadable text, NaN and infinity count as absent, so the formatters and comparisons behind it
// see finite values or nothing.
std::optional<double> fundamentalVariantNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

QList<FundamentalRangePreset> fundamentalPresetsFor(const QString &metric)
{
    // An open side is nullopt, not zero: "Loss <0" has no minimum and a maximum of 0, whereas
    // "0-15" really starts at 0.
    const std::nullopt_t open = std::nullopt;
    if (metric == u"eps")
        return {{QStringLiteral("Loss <0"), {open, 0.0}}, {QStringLiteral("0-15"), {0.0, 15.0}},
            {QStringLiteral("15-30"), {15.0, 30.0}}, {QStringLiteral(">30"), {30.0, open}}};
    if (metric == u"pe")
        return {{QStringLiteral("0-15"), {0.0, 15.0}}, {QStringLiteral("15-25"), {15.0, 25.0}},
            {QStringLiteral("25-40"), {25.0, 40.0}}};
    if (metric == u"pb")
        return {{QStringLiteral("<1"), {open, 1.0}}, {QStringLiteral("1-2"), {1.0, 2.0}},
            {QStringLiteral("2-5"), {2.0, 5.0}}};
    if (metric == u"bvps")
        return {{QStringLiteral("100-200"), {100.0, 200.0}}, {QStringLiteral("200-500"), {200.0, 500.0}}};
    // Bounds are in plain rupees, and one crore is 1e7: 100 Cr is 100 x 1e7 = 1e9, and 1,000 Cr is
    // 1e10. A changed label needs its bound changed by the same factor.
    if (metric == u"mcap")
        return {{QStringLiteral(">100 Cr"), {1e9, open}}, {QStringLiteral(">1,000 Cr"), {1e10, open}}};
    if (metric == u"netProfitAnnual")
        return {{QStringLiteral(">10 Cr"), {1e8, open}}, {QStringLiteral(">100 Cr"), {1e9, open}}};
    return {};
}

// The lookup is exact and case-sensitive; the input itself is the default value, so an unlisted
// sector passes through unchanged.
QString fundamentalShortSector(const QString &sector)
{
    static const QHash<QString, QString> names {
        {QStringLiteral("Commercial Banks"), QStringLiteral("Bank")},
        {QStringLiteral("Development Banks"), QStringLiteral("Dev Bank")},
        {QStringLiteral("Hydro Power"), QStringLiteral("Hydro")},
        {QStringLiteral("Hotels And Tourism"), QStringLiteral("Hotel")},
        {QStringLiteral("Life Insurance"), QStringLiteral("Life Ins.")},
        {QStringLiteral("Non Life Insurance"), QStringLiteral("Non-Life")},
        {QStringLiteral("Manufacturing And Processing"), QStringLiteral("Mfg.")},
    };
    return names.value(sector, sector);
}

// Collects a clause for each number that is present and joins them with spaces. With no usable
// clause, the symbol is named in a fallback sentence; otherwise the symbol does not appear in the
// text.
QString fundamentalReadingText(
    const QString &symbol, std::optional<double> ltp, std::optional<double> eps, std::optional<double> pe)
{
    QStringList parts;
    if (ltp)
        parts << QStringLiteral("Trades at Rs ") + DeskFormat::price(*ltp);
    if (eps) {
        // Zero counts as earning, so only a negative EPS gives the loss wording: -3.2 reads "(EPS
        // -3.20)".
        if (*eps < 0)
            parts << QStringLiteral("and is currently loss-making (EPS ") + QString::number(*eps, 'f', 2) + u')';
        else
            parts << QStringLiteral("earns Rs ") + DeskFormat::price(*eps) + QStringLiteral(" per share");
    }
    // A zero or negative P/E is left out even when present, so a company with only that number
    // gets the fallback sentence.
    if (pe && *pe > 0)
        parts << QStringLiteral("on a P/E of ") + QString::number(*pe, 'f', 1);
    if (parts.isEmpty())
        return QStringLiteral("Latest fundamentals for ") + symbol
            + QStringLiteral(". Tap through for the full company detail before you decide.");
    return parts.join(u' ') + QStringLiteral(". These describe the business, not what the price will do next.");
}

QString fundamentalFilingLabel(const FundamentalStock &stock)
{
    QStringList parts;
    // Either field is enough for the part to appear. A year alone gives "EPS: Latest 2081/82"; a
    // quarter alone gives "EPS: Q2", with trimmed() removing the space left before the empty year.
    if (stock.epsFiscalYear || stock.epsQuarter)
        parts << (QStringLiteral("EPS: ") + stock.epsQuarter.value_or(QStringLiteral("Latest")) + u' '
            + stock.epsFiscalYear.value_or(QString()))
                     .trimmed();
    if (stock.netProfitFiscalYear || stock.netProfitQuarter)
        parts << (QStringLiteral("NP: ") + stock.netProfitQuarter.value_or(QStringLiteral("Latest")) + u' '
            + stock.netProfitFiscalYear.value_or(QString()))
                     .trimmed();
    return parts.isEmpty() ? QStringLiteral("Latest filing data") : parts.join(QStringLiteral(" · "));
}

// Keys outside the table take the general long label in sentence case. The table is built on the
// first call and then reused.
QString fundamentalDeskLabel(const QString &key)
{
    static const QHash<QString, QString> labels {
        {QStringLiteral("eps"), QStringLiteral("EPS")},
        {QStringLiteral("pe"), QStringLiteral("P/E")},
        {QStringLiteral("pb"), QStringLiteral("P/B")},
        {QStringLiteral("bvps"), QStringLiteral("Book value")},
        {QStringLiteral("mcap"), QStringLiteral("Market cap")},
        {QStringLiteral("netProfitAnnual"), QStringLiteral("Net profit")},
        {QStringLiteral("listedShares"), QStringLiteral("Shares")},
        {QStringLiteral("floatedShares"), QStringLiteral("Float shares")},
    };
    const auto it = labels.constFind(key);
    return it != labels.cend() ? *it : deskSentenceCase(metricLongLabel(key));
}

// Compact counterpart of fundamentalDeskLabel with the same keys, but its fallback is the general
// short label, used as it is.
QString fundamentalDeskShort(const QString &key)
{
    static const QHash<QString, QString> labels {
        {QStringLiteral("eps"), QStringLiteral("EPS")},
        {QStringLiteral("pe"), QStringLiteral("P/E")},
        {QStringLiteral("pb"), QStringLiteral("P/B")},
        {QStringLiteral("bvps"), QStringLiteral("BV")},
        {QStringLiteral("mcap"), QStringLiteral("MCap")},
        {QStringLiteral("netProfitAnnual"), QStringLiteral("NP")},
        {QStringLiteral("listedShares"), QStringLiteral("Shares")},
        {QStringLiteral("floatedShares"), QStringLiteral("Float")},
    };
    const auto it = labels.constFind(key);
    return it != labels.cend() ? *it : metricLabel(key);
}

QString fundamentalDeskRangeLabel(const FundamentalRange &range)
{
    // The tests ask whether a bound exists, not whether it is nonzero, so a maximum of 0 alone
    // gives "Below 0". The two-sided case has to come first, or a closed range would lose its
    // minimum in the label.
    if (range.min && range.max)
        return fundDeskBound(*range.min) + QStringLiteral(" to ") + fundDeskBound(*range.max);
    if (range.max)
        return QStringLiteral("Below ") + fundDeskBound(*range.max);
    if (range.min)
        return fundDeskBound(*range.min) + u'+';
    return QStringLiteral("Any");
}

QString fundamentalDeskValue(const QString &key, std::optional<double> value)
{
    // These four are matched before the rupee test, so per-share amounts keep the price format
    // whatever isRupeeMetric answers for them.
    if (key == u"eps" || key == u"bvps" || key == u"pe" || key == u"pb")
        return DeskFormat::price(value);
    if (isRupeeMetric(key))
        return DeskFormat::rupees(value);
    return DeskFormat::compact(value);
}

// Width of a metric's table column; a key without an entry gets 90. A new metric with long values
// needs its own entry here.
int fundamentalDeskMetricWidth(const QString &key)
{
    static const QHash<QString, int> widths {
        {QStringLiteral("eps"), 78},
        {QStringLiteral("pe"), 72},
        {QStringLiteral("pb"), 72},
        {QStringLiteral("bvps"), 96},
        {QStringLiteral("mcap"), 128},
        {QStringLiteral("netProfitAnnual"), 128},
        {QStringLiteral("listedShares"), 96},
        {QStringLiteral("floatedShares"), 104},
    };
    return widths.value(key, 90);
}

// Builds the full candidate list without looking at the table's width;
// fundamentalFittedDeskColumns does the fitting. A higher priority number marks a column to give
// up sooner.
QList<FundamentalDeskColumn> fundamentalDeskColumns(
    const QString &sort, const QStringList &metrics, const QStringList &visibleMetrics)
{
    // An empty metrics list means this default set of five, not a table without metrics.
    const QStringList shown = metrics.isEmpty() ? QStringList {QStringLiteral("eps"), QStringLiteral("pe"),
                                  QStringLiteral("pb"), QStringLiteral("bvps"), QStringLiteral("mcap")}
                                                : metrics;
    QList<FundamentalDeskColumn> columns {
        {QStringLiteral("rank"), 44.0, 5},
        {QStringLiteral("stock"), std::nullopt, 0},
        {QStringLiteral("sector"), 170.0, 9},
        {QStringLiteral("ltp"), 88.0, 1},
    };
    // The sort metric gets a ranking column only if it is among the shown metrics; otherwise no
    // column is marked as ranking.
    if (shown.contains(sort))
        columns.append({sort, double(fundamentalDeskMetricWidth(sort)), 0, true});
    for (const QString &key : shown) {
        // Already placed after the price; without this skip the sort metric would appear twice.
        if (key == sort)
            continue;
        // Position on the cards sets the priority. With sort "pe", default metrics and "eps", "pb"
        // visible, pe gets 0, eps 0 + 2 = 2, pb 1 + 2 = 3, and bvps and mcap get 6.
        const qsizetype place = visibleMetrics.indexOf(key);
        columns.append({key, double(fundamentalDeskMetricWidth(key)), place >= 0 ? int(place) + 2 : 6});
    }
    return columns;
}

// Applies the width to the candidates, with fundamentalDeskMinFlexWidth (176) passed as the
// minimum for the flexible column.
QList<FundamentalDeskColumn> fundamentalFittedDeskColumns(
    double width, const QString &sort, const QStringList &metrics, const QStringList &visibleMetrics)
{
    return deskFittedColumns(width, fundamentalDeskColumns(sort, metrics, visibleMetrics), fundamentalDeskMinFlexWidth);
}

QString fundamentalFineTuneSummary(const QString &sort, const QString &direction, int rangeCount)
{
    QString text = metricLongLabel(sort) + QStringLiteral(" · ")
        + (direction == u"asc" ? QStringLiteral("lowest first") : QStringLiteral("highest first"));
    // No count is shown for zero or a negative number; 1 gives " · 1 filter" and 2 gives " · 2
    // filters".
    if (rangeCount > 0)
        text += QStringLiteral(" · %1 filter%2").arg(rangeCount).arg(rangeCount == 1 ? "" : "s");
    return text;
}

QString FundamentalWords::metricLabel(const QString &key)
{
    // The namespace qualifier is required here and in the next wrappers of the same name:
    // unqualified, the name would find this class's own member, and this call would recurse
    // without end.
    return tessaron::metricLabel(key);
}

QString FundamentalWords::metricLongLabel(const QString &key)
{
    return tessaron::metricLongLabel(key);
}

QString FundamentalWords::metricDescription(const QString &key)
{
    return tessaron::metricDescription(key);
}

bool FundamentalWords::isRupeeMetric(const QString &key)
{
    return tessaron::isRupeeMetric(key);
}

QString FundamentalWords::formatMetricValue(const QString &key, const QVariant &value)
{
    return tessaron::formatMetricValue(key, fundamentalVariantNumber(value));
}

// Wording by metric, taken from FundamentalRange::labelFor; fundRangeLabel is the desktop form,
// which needs no metric.
QString FundamentalWords::rangeLabel(const QString &metric, const QVariant &min, const QVariant &max)
{
    return FundamentalRange {fundamentalVariantNumber(min), fundamentalVariantNumber(max)}.labelFor(metric);
}

QString FundamentalWords::shortSector(const QString &sector)
{
    return fundamentalShortSector(sector);
}

// A key missing from the map yields an invalid QVariant, which becomes an empty optional, so its
// clause is simply left out of the sentence.
QString FundamentalWords::readingText(const QVariantMap &stock)
{
    return fundamentalReadingText(stock.value(QStringLiteral("symbol")).toString(),
        fundamentalVariantNumber(stock.value(QStringLiteral("ltp"))),
        fundamentalVariantNumber(stock.value(QStringLiteral("eps"))),
        fundamentalVariantNumber(stock.value(QStringLiteral("pe"))));
}

QString FundamentalWords::fundLabel(const QString &key)
{
    return fundamentalDeskLabel(key);
}

QString FundamentalWords::fundShort(const QString &key)
{
    return fundamentalDeskShort(key);
}

QString FundamentalWords::fundRangeLabel(const QVariant &min, const QVariant &max)
{
    return fundamentalDeskRangeLabel({fundamentalVariantNumber(min), fundamentalVariantNumber(max)});
}

QString FundamentalWords::fundValue(const QString &key, const QVariant &value)
{
    return fundamentalDeskValue(key, fundamentalVariantNumber(value));
}

int FundamentalWords::fundMetricWidth(const QString &key)
{
    return fundamentalDeskMetricWidth(key);
}

// Repackages the C++ presets for QML and adds a desktop label derived from the same range. The
// first "eps" entry carries label "Loss <0", deskLabel "Below 0", an invalid min and a max of 0.
QVariantList FundamentalWords::presetsFor(const QString &metric)
{
    QVariantList list;
    for (const FundamentalRangePreset &preset : fundamentalPresetsFor(metric)) {
        list.append(QVariantMap {{QStringLiteral("label"), preset.label},
            {QStringLiteral("deskLabel"), fundamentalDeskRangeLabel(preset.range)},
            {QStringLiteral("min"), fundNullable(preset.range.min)},
            {QStringLiteral("max"), fundNullable(preset.range.max)}});
    }
    return list;
}

QString FundamentalWords::textFor(const QVariant &value)
{
    return fundamentalTextFor(fundamentalVariantNumber(value));
}

// Text that gives no bound comes back as an invalid QVariant, which the other methods here accept
// as an open side.
QVariant FundamentalWords::parseBound(const QString &text)
{
    return fundNullable(fundamentalParseBound(text));
}

QVariantMap FundamentalWords::ordered(const QVariant &min, const QVariant &max)
{
    const FundamentalRange range
        = FundamentalRange {fundamentalVariantNumber(min), fundamentalVariantNumber(max)}.ordered();
    return {{QStringLiteral("min"), fundNullable(range.min)}, {QStringLiteral("max"), fundNullable(range.max)}};
}

// Compares converted numbers, not raw variants: the text "15" equals 15, two absent bounds are
// equal, and an absent bound differs from 0. The comparison is exact, with no tolerance.
bool FundamentalWords::sameBounds(
    const QVariant &min, const QVariant &max, const QVariant &otherMin, const QVariant &otherMax)
{
    return fundamentalVariantNumber(min) == fundamentalVariantNumber(otherMin)
        && fundamentalVariantNumber(max) == fundamentalVariantNumber(otherMax);
}

QVariantList FundamentalWords::deskColumns(
    const QString &sort, const QStringList &metrics, const QStringList &visibleMetrics)
{
    QVariantList list;
    for (const FundamentalDeskColumn &column : fundamentalDeskColumns(sort, metrics, visibleMetrics)) {
        // A missing width is sent as -1, since QML receives a plain number here; code reading the
        // list has to test for it before using the width.
        list.append(
            QVariantMap {{QStringLiteral("key"), column.key}, {QStringLiteral("width"), column.width.value_or(-1)},
                {QStringLiteral("priority"), column.priority}, {QStringLiteral("ranking"), column.ranking}});
    }
    return list;
}

QString FundamentalWords::fineTuneSummary(const QString &sort, const QString &direction, int rangeCount)
{
    return fundamentalFineTuneSummary(sort, direction, rangeCount);
}

QString FundamentalWords::filingLabel(const QVariantMap &stock)
{
    // Only the four filing fields are filled, which is enough because fundamentalFilingLabel reads
    // no others. If it starts using another field, that field must be copied here as well.
    FundamentalStock s;
    s.epsFiscalYear = fundMapText(stock, "epsFiscalYear");
    s.epsQuarter = fundMapText(stock, "epsQuarter");
    s.netProfitFiscalYear = fundMapText(stock, "netProfitFiscalYear");
    s.netProfitQuarter = fundMapText(stock, "netProfitQuarter");
    return fundamentalFilingLabel(s);
}

// Only exactly 1 is singular, so zero reads "0 companies".
QString FundamentalWords::companies(int count)
{
    return count == 1 ? QStringLiteral("1 company") : QStringLiteral("%1 companies").arg(count);
}

QString FundamentalWords::hiddenNotice(int count)
{
    // The chained arg() calls fill the lowest marker first: the count replaces %1, then the noun
    // replaces %2, giving "1 stock hidden, no filing yet" for 1.
    return QStringLiteral("%1 %2 hidden, no filing yet").arg(count).arg(count == 1 ? "stock" : "stocks");
}

QString FundamentalWords::hiddenCard(int count)
{
    return QStringLiteral("%1 %2 hidden because no filings are available yet.")
        .arg(count)
        .arg(count == 1 ? "stock" : "stocks");
}

// Fills a new ScannerEducation on each call and returns its map form, so a caller changing the
// result does not affect later calls.
QVariantMap FundamentalWords::education()
{
    ScannerEducation e;
    e.title = QStringLiteral("Fundamental Scanner");
    e.subtitle = QStringLiteral("Sort companies by the real numbers behind the stock.");
    e.icon = QStringLiteral("bar-chart-2");
    // Adjacent literals are joined without a separator, so each piece ends in a space where the
    // sentence goes on; dropping it would run two words together.
    e.whatItIs = QStringLiteral(
        "Fundamentals are the real business numbers behind a share price. How much a company earns, what it is "
        "worth on paper, and how big it is. This tool sorts NEPSE companies by these numbers. So you can find, for "
        "example, the most profitable companies or the cheapest banks.");
    e.howToRead = QStringLiteral(
        "Start with a quick scan like \"Cheap banks\" or \"Most profitable\". Or choose what to sort by, like EPS or "
        "P/E, and which way. Each company shows its latest price and the numbers you picked. A lower P/E can mean "
        "cheaper. A higher EPS means the company earns more per share.");
    e.newToThis = QStringLiteral(
        "These numbers describe the business. They do not tell you what the price will do next. A cheap stock can "
        "stay cheap, and a good company can be too expensive. Use this tool to build a shortlist, then study each "
        "company before you invest.");
    e.ifYouTrade = QStringLiteral(
        "Use \"Fine-tune\" to add range filters, like a P/E between 10 and 20, and to pick which numbers show on the "
        "cards. Each number shows the year and quarter it came from. Companies with no recent report are left out "
        "of the ranked list.");
    e.glossary = {
        {QStringLiteral("EPS"),
            QStringLiteral("Earnings per share. The company's profit split across its shares. Higher is usually "
                           "better.")},
        {QStringLiteral("P/E"),
            QStringLiteral("Price divided by EPS. Roughly how much you pay for each rupee of profit. Lower can mean "
                           "cheaper.")},
        {QStringLiteral("BVPS"),
            QStringLiteral("Book value per share. What the company is worth on paper, split across its shares.")},
        {QStringLiteral("P/B"),
            QStringLiteral("Price divided by book value. Below 1 means the price is under the paper worth.")},
        {QStringLiteral("Market cap"),
            QStringLiteral("The total value of all the company's shares. It shows the company's size.")},
    };
    return e.toMap();
}

} // namespace tessaron

#include "moc_fundamentalwords.cpp"
