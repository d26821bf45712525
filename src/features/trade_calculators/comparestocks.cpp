/*
 * Builds the side-by-side table that compares two stocks. A side gets its live quote through pick
 * and its detail document through setDocument, in either order, and both end in rebuild, as does a
 * state change of the document. rebuild reads the quote fields directly and the other facts
 * through CompareFacts, which prefers the live value and falls back to the detail. The finished
 * rows replace the old ones in one step and rowsChanged follows.
 */
#include "features/trade_calculators/comparestocks.h"

#include "core/base/decimal.h"
#include "core/time/figureformat.h"
#include "features/trade_calculators/riskreward.h"

#include <QJSValue>
#include <QJsonObject>
#include <QVariantMap>

#include <exception>
#include <functional>

namespace tessaron {

namespace {

// Absence is what triggers the fallback, not the value: a live 0 is kept.
template <typename T> std::optional<T> liveOr(const std::optional<T> &live, const std::optional<T> &fallback)
{
    return live ? live : fallback;
}

// Turns empty text into "absent", so that the caller moves on to its fallback.
std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// A figure beyond the exact range is shown as its nearest double would be.
Decimal exact(double value)
{
    // When the double gives no Decimal, zero is used.
    return Decimal::fromDouble(value).value_or(Decimal());
}

QString twoDecimals(double value)
{
    return exact(value).toFixed(2);
}

// Two marks for a gap: this one for quote fields of a side without a stock, the next for facts
// that have no value.
const QString Missing = QStringLiteral("--");
const QString NotAvailable = QStringLiteral("N/A");

// Header rows go through here too, with empty values, so the rows of the table share one set of
// keys.
QVariantMap tableRow(const QString &label, const QString &v1, const QString &v2, const QString &t1 = {},
    const QString &t2 = {}, bool header = false)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value1"), v1}, {QStringLiteral("value2"), v2},
        {QStringLiteral("tone1"), t1}, {QStringLiteral("tone2"), t2}, {QStringLiteral("header"), header}};
}

} // namespace

std::optional<QString> CompareFacts::listingDate() const
{
    return detail ? detail->general.listingDate : std::nullopt;
}
std::optional<QString> CompareFacts::sector() const
{
    // An empty live sector counts as absent and lets the detail answer.
    if (stock && !stock->sectorName.isEmpty())
        return stock->sectorName;
    return detail ? detail->general.sector : std::nullopt;
}
std::optional<QString> CompareFacts::companyName() const
{
    if (stock)
        if (auto name = nonEmpty(stock->companyName))
            return name;
    return detail ? detail->general.companyName : std::nullopt;
}

// Writes one getter per line below. The fallback is an expression that may dereference detail,
// because the conditional evaluates it only when detail is set. Both sources must be optional
// doubles, or liveOr cannot deduce its type.
#define TESSARON_COMPARE_FACT(getter, liveField, fallback)                                                             \
    std::optional<double> CompareFacts::getter() const                                                                 \
    {                                                                                                                  \
        return liveOr(stock ? stock->liveField : std::nullopt, detail ? (fallback) : std::nullopt);                    \
    }

// Listed shares and shares outstanding have separate live fields but the same fallback, so they
// show the same figure when only the detail is there.
TESSARON_COMPARE_FACT(paidUpCapital, totalPaidupValueMerolagani, detail->general.paidUpCapital)
TESSARON_COMPARE_FACT(faceValue, paidupValueMerolagani, detail->general.faceValue)
TESSARON_COMPARE_FACT(listedShares, listedSharesMerolagani, detail->ownership.totalListedShares)
TESSARON_COMPARE_FACT(sharesOutstanding, sharesOutstanding, detail->ownership.totalListedShares)
TESSARON_COMPARE_FACT(oneYearYield, oneYearYield, detail->performance.oneYearYield)
TESSARON_COMPARE_FACT(dividendPercent, dividendPercent, detail->latestDividendPct())
TESSARON_COMPARE_FACT(eps, eps, detail->performance.eps)
TESSARON_COMPARE_FACT(marketCap, marketCapMerolagani, detail->general.marketCapitalization)
TESSARON_COMPARE_FACT(bookValue, bookValue, detail->performance.bookValue)
TESSARON_COMPARE_FACT(pbv, pbv, detail->performance.pbv)
TESSARON_COMPARE_FACT(peRatio, peRatio, detail->performance.peRatio)
TESSARON_COMPARE_FACT(avg180Day, avg180Day, detail->general.average180Days)
TESSARON_COMPARE_FACT(avg120Day, avg120Day, detail->general.average120Days)
TESSARON_COMPARE_FACT(fiftyTwoWeekLow, fiftyTwoWeekLow, detail->general.fiftyTwoWeekLow)
TESSARON_COMPARE_FACT(fiftyTwoWeekHigh, fiftyTwoWeekHigh, detail->general.fiftyTwoWeekHigh)

#undef TESSARON_COMPARE_FACT

namespace CompareFormat {

QString money(double value)
{
    return RiskReward::npr(exact(value));
}

// An unchanged quote reads as a rise: "+" from zero up, zero as shown.
QString change(double value)
{
    // Rounds before testing the sign, so the sign fits the digits shown: -0.004 becomes 0 and gets
    // a "+".
    const Decimal shown = exact(value).rounded(2);
    return (shown >= Decimal() ? QStringLiteral("+") : QString()) + RiskReward::npr(shown);
}

QString percentage(double value)
{
    const Decimal shown = exact(value).rounded(2);
    // Only the plus is added here; a negative figure brings its own minus, as in "-1.26%".
    return (shown >= Decimal() ? QStringLiteral("+") : QString()) + shown.toFixed(2) + u'%';
}

QString largeNumber(double value)
{
    return FigureFormat::rupees(exact(value));
}

QString largeCount(double value)
{
    return FigureFormat::compact(value);
}

QString whole(double value)
{
    return RiskReward::grouped(exact(value), 0);
}

QString changeTone(double value)
{
    // As the figure shows it: -0.004 reads "+Rs 0.00", so it is not a fall.
    value = exact(value).rounded(2).toDouble();
    // Zero is neutral here although change() and percentage() write it with a plus.
    return value > 0 ? QStringLiteral("gain") : value < 0 ? QStringLiteral("loss") : QStringLiteral("secondary");
}

} // namespace CompareFormat

CompareStocksBoard::CompareStocksBoard(QObject *parent) : QObject(parent) { }

// Takes a StockModel, a variant map or a script value; other types leave the side as it was.
void CompareStocksBoard::pick(int side, const QVariant &stock)
{
    // A typed stock is used as it is, without the detour through JSON.
    if (stock.metaType() == QMetaType::fromType<StockModel>()) {
        pickStock(side, qvariant_cast<StockModel>(stock));
        return;
    }
    // A stock's JSON object from a script; one that does not read is ignored.
    if (stock.metaType() != QMetaType::fromType<QVariantMap>() && !stock.canConvert<QJSValue>())
        return;
    // A script value is unwrapped to a plain map first. One that is no object ends up as an empty
    // map and is dropped below.
    const QVariantMap map = stock.canConvert<QJSValue>() ? stock.value<QJSValue>().toVariant().toMap() : stock.toMap();
    if (map.isEmpty())
        return;
    // fromJson may throw on a map it cannot read; the side then keeps its earlier stock.
    try {
        pickStock(side, StockModel::fromJson(QJsonObject::fromVariantMap(map)));
    } catch (const std::exception &) {
    }
}

void CompareStocksBoard::pickStock(int side, const StockModel &stock)
{
    // The side indexes arrays of two, so other numbers must stop here.
    if (side < 0 || side > 1)
        return;
    m_stock[side] = stock;
    // Sent before the rebuild, so a handler that reads the rows now still gets the previous table;
    // rowsChanged announces the new one.
    Q_EMIT stocksChanged();
    rebuild();
}

void CompareStocksBoard::setDocument(int side, QObject *document)
{
    if (side < 0 || side > 1)
        return;
    // Cuts the old document's link first, or its later changes would go on rebuilding the table.
    // With no link yet this does nothing.
    disconnect(m_documentLink[side]);
    // Null or an object of another type gives null, which clears the side's document.
    m_document[side] = qobject_cast<StockDetailDocument *>(document);
    if (m_document[side])
        m_documentLink[side]
            = connect(m_document[side], &StateNotifier::stateChanged, this, &CompareStocksBoard::rebuild);
    // The document may already hold its detail and send no further signal, so the table is rebuilt
    // at once.
    rebuild();
}

// The result points into m_stock and the document and owns neither, so it is for immediate use, as
// in rebuild, and not for keeping.
CompareFacts CompareStocksBoard::facts(int side) const
{
    if (!m_stock[side])
        return {};
    const StockDetailDocument *document = m_document[side];
    // After a new pick the document can still be that of the earlier stock. Comparing symbols,
    // without regard to case, keeps one company's details from appearing under another's name.
    const bool sameSymbol = document && document->symbol().compare(m_stock[side]->symbol, Qt::CaseInsensitive) == 0;
    return {&*m_stock[side], sameSymbol ? document->detail() : nullptr};
}

// Makes the whole table anew each time. The order of the calls further down is the order of the
// rows, and the labels are fixed there.
void CompareStocksBoard::rebuild()
{
    QVariantList rows;
    // Taken once for both sides; a side without a stock gives empty facts, whose getters return no
    // value.
    const CompareFacts f[2] = {facts(0), facts(1)};
    const auto header
        = [&](const char *title) { rows.append(tableRow(QString::fromLatin1(title), {}, {}, {}, {}, true)); };
    // A live quote field: "--" for a side without a stock.
    const auto live = [&](const char *label, double StockModel::*field, QString (*format)(double), bool toned) {
        QString v[2], t[2];
        for (int s = 0; s < 2; ++s) {
            if (!m_stock[s]) {
                v[s] = Missing;
                continue;
            }
            // The pointer to member picks the quote field, so one lambda serves each plain double
            // of the stock.
            const double x = (*m_stock[s]).*field;
            v[s] = format(x);
            t[s] = toned ? CompareFormat::changeTone(x) : QString();
        }
        rows.append(tableRow(QString::fromLatin1(label), v[0], v[1], t[0], t[1]));
    };
    // Counts are converted to double for formatting, which is exact up to 2^53.
    const auto liveCount = [&](const char *label, qint64 StockModel::*field) {
        QString v[2];
        for (int s = 0; s < 2; ++s)
            v[s] = m_stock[s] ? CompareFormat::whole(double((*m_stock[s]).*field)) : Missing;
        rows.append(tableRow(QString::fromLatin1(label), v[0], v[1]));
    };
    // A fact: "N/A" when absent, a side without a stock included.
    const auto fact = [&](const char *label, std::optional<double> (CompareFacts::*getter)() const,
                          const std::function<QString(double)> &format, bool toned = false) {
        QString v[2], t[2];
        for (int s = 0; s < 2; ++s) {
            const std::optional<double> x = (f[s].*getter)();
            v[s] = x ? format(*x) : NotAvailable;
            // An absent value gets no tone, so "N/A" is not coloured as a gain or a loss.
            t[s] = x && toned ? CompareFormat::changeTone(*x) : QString();
        }
        rows.append(tableRow(QString::fromLatin1(label), v[0], v[1], t[0], t[1]));
    };
    const auto textFact = [&](const char *label, std::optional<QString> (CompareFacts::*getter)() const) {
        QString v[2];
        for (int s = 0; s < 2; ++s)
            v[s] = (f[s].*getter)().value_or(NotAvailable);
        rows.append(tableRow(QString::fromLatin1(label), v[0], v[1]));
    };
    // Facts in these two formats carry no plus sign, unlike the quote's change rows.
    const auto twoPlaces = [](double x) { return twoDecimals(x); };
    const auto percent = [](double x) { return twoDecimals(x) + u'%'; };

    header("Price Data");
    live("LTP", &StockModel::ltp, CompareFormat::money, false);
    live("Change", &StockModel::change, CompareFormat::change, true);
    live("Change %", &StockModel::changePercent, CompareFormat::percentage, true);
    live("Pr. Close", &StockModel::previousClose, CompareFormat::money, false);
    live("Open Price", &StockModel::openPrice, CompareFormat::money, false);
    live("High Price", &StockModel::highPrice, CompareFormat::money, false);
    live("Low Price", &StockModel::lowPrice, CompareFormat::money, false);
    header("52-Week Range");
    fact("52W High", &CompareFacts::fiftyTwoWeekHigh, CompareFormat::money);
    fact("52W Low", &CompareFacts::fiftyTwoWeekLow, CompareFormat::money);
    fact("120 Day Avg", &CompareFacts::avg120Day, CompareFormat::money);
    fact("180 Day Avg", &CompareFacts::avg180Day, CompareFormat::money);
    header("Trading Volume");
    {
        // The trade count is itself optional in the stock, which the lambdas above do not handle.
        // A missing count and a missing stock both read "N/A" here, not "--".
        QString v[2];
        for (int s = 0; s < 2; ++s)
            v[s] = m_stock[s] && m_stock[s]->totalTrades ? CompareFormat::whole(double(*m_stock[s]->totalTrades))
                                                         : NotAvailable;
        rows.append(tableRow(QStringLiteral("Total Trades"), v[0], v[1]));
    }
    liveCount("Traded Qty", &StockModel::totalTradeQuantity);
    live("Turnover", &StockModel::totalTradeValue, CompareFormat::largeNumber, false);
    liveCount("Total Buy Qty", &StockModel::totalBuyQty);
    liveCount("Total Sell Qty", &StockModel::totalSellQty);
    header("Valuation");
    fact("P/E Ratio", &CompareFacts::peRatio, twoPlaces);
    fact("P/BV Ratio", &CompareFacts::pbv, twoPlaces);
    fact("Book Value", &CompareFacts::bookValue, CompareFormat::money);
    fact("Market Cap", &CompareFacts::marketCap, CompareFormat::largeNumber);
    header("Financial Metrics");
    fact("EPS", &CompareFacts::eps, [](double x) { return QStringLiteral("Rs ") + twoDecimals(x); });
    fact("Dividend %", &CompareFacts::dividendPercent, percent);
    // The one fact that is toned: a yield of 12.5 reads "12.50%" as a gain, and one of -3 as a
    // loss.
    fact("1Y Yield", &CompareFacts::oneYearYield, percent, true);
    header("Capital Structure");
    // Share counts are shortened without a currency, while the quantities under Trading Volume are
    // written out in full.
    fact("Shares Outstanding", &CompareFacts::sharesOutstanding, CompareFormat::largeCount);
    fact("Listed Shares", &CompareFacts::listedShares, CompareFormat::largeCount);
    fact("Paid-up Value", &CompareFacts::faceValue, CompareFormat::money);
    fact("Total Paid-up Capital", &CompareFacts::paidUpCapital, CompareFormat::largeNumber);
    header("Company Info");
    textFact("Company", &CompareFacts::companyName);
    textFact("Sector", &CompareFacts::sector);
    textFact("Listed On", &CompareFacts::listingDate);

    // The rows were collected in a local list, so readers of m_rows do not meet a half-built
    // table. The signal goes out even when the content is the same.
    m_rows = std::move(rows);
    Q_EMIT rowsChanged();
}

} // namespace tessaron

#include "moc_comparestocks.cpp"
