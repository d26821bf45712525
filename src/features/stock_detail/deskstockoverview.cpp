/*
 * Turns the merged stock and an optional stock document into label and value maps that QML panels
 * can show as they are. The free functions work from their arguments alone, while
 * DeskStockOverviewFacts holds the inputs. A setter that sees a new value stores it, emits
 * inputsChanged and calls rebuild(), which recomputes all derived values together and then emits
 * changed. A state change of the document leads to rebuild() too. Trading figures and fundamentals
 * prefer the stock's own value over the document's; ownership prefers the document's.
 */
#include "features/stock_detail/deskstockoverview.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/stock_detail/deskstockformat.h"
#include "kits/desk/deskformat.h"
#include "market/models/stockdetail.h"
#include "market/repositories/stockdetailservice.h"

#include <QQmlEngine>

namespace tessaron {

namespace deskstockoverview {

namespace {

QVariantMap entry(const QString &label, const QString &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

QVariantMap withTooltip(QVariantMap kv, const QString &tooltip)
{
    if (!tooltip.isEmpty())
        kv.insert(QStringLiteral("tooltip"), tooltip);
    return kv;
}

// Presence decides, not size: a first figure of 0 beats a second of 12.5. The template lets
// integer or other numeric optionals stand first, and the result is a double either way.
template <typename T> std::optional<double> either(const std::optional<T> &first, const std::optional<double> &second)
{
    if (first)
        return double(*first);
    return second;
}

// The document's block figure, or none without a document.
template <typename Block> std::optional<double> of(const StockDetail *document, std::optional<double> Block::*field)
{
    if (!document)
        return std::nullopt;
    // The block type is deduced from the member pointer, so a pointer into StockDetailPerformance
    // reads document->performance. What is neither of the two named types is read from ownership,
    // so a further block needs its own branch.
    if constexpr (std::is_same_v<Block, StockDetailPerformance>)
        return document->performance.*field;
    else if constexpr (std::is_same_v<Block, StockDetailGeneral>)
        return document->general.*field;
    else
        return document->ownership.*field;
}

QString unsignedPercent(std::optional<double> value)
{
    return DeskFormat::percent(value, 2, false);
}

} // namespace

// Open, previous close, high, low, volume, turnover, trades and average keep their rows whatever
// the data; close and the two long averages appear only when known.
QVariantList today(const StockModel &s, const StockDetail *document)
{
    QVariantList entries;
    entries << entry(QStringLiteral("Open"), DeskFormat::price(s.openPrice))
            << entry(QStringLiteral("Prev close"), DeskFormat::price(s.previousClose))
            << entry(QStringLiteral("High"), DeskFormat::price(s.highPrice))
            << entry(QStringLiteral("Low"), DeskFormat::price(s.lowPrice));
    if (s.closePrice)
        entries << entry(QStringLiteral("Close"), DeskFormat::price(s.closePrice));
    entries << entry(QStringLiteral("Vol"), DeskFormat::whole(double(s.totalTradeQuantity)))
            << entry(QStringLiteral("Turnover"), DeskFormat::rupees(s.totalTradeValue));
    // The count stays an integer here, where either() would turn it into a double. A stock count
    // of 0 is still a count and keeps the document's from being used.
    const std::optional<qint64> trades = s.totalTrades ? s.totalTrades
        : document                                     ? document->today.totalTrades
                                                       : std::nullopt;
    entries << entry(QStringLiteral("Trades"), trades ? DeskFormat::whole(double(*trades)) : DeskFormat::placeholder);
    // The test keeps a day without trades from dividing by zero. A turnover of 1,250,000 over
    // 2,500 shares gives 500.
    const QString average = s.totalTradeQuantity > 0
        ? DeskFormat::price(s.totalTradeValue / double(s.totalTradeQuantity))
        : DeskFormat::placeholder;
    entries << withTooltip(entry(QStringLiteral("Avg price"), average), QStringLiteral("Turnover / shares traded"));
    const auto avg120 = either(s.avg120Day, of(document, &StockDetailGeneral::average120Days));
    if (avg120)
        entries << entry(QStringLiteral("120 day avg"), DeskFormat::price(avg120));
    const auto avg180 = either(s.avg180Day, of(document, &StockDetailGeneral::average180Days));
    if (avg180)
        entries << entry(QStringLiteral("180 day avg"), DeskFormat::price(avg180));
    return entries;
}

// A quarter without a fiscal year is not shown. The text also serves as the EPS tooltip, where an
// empty one means that no tooltip key is set.
QString fundamentalsCaption(const StockModel &s)
{
    if (!s.epsFiscalYear)
        return {};
    QString caption = QStringLiteral("FY ") + *s.epsFiscalYear;
    if (s.epsQuarter)
        caption += QStringLiteral(" Q") + QString::number(*s.epsQuarter);
    return caption;
}

QVariantList fundamentals(const StockModel &s, const StockDetail *document)
{
    using P = StockDetailPerformance;
    using G = StockDetailGeneral;
    QVariantList entries;
    // The figure only decides whether the row exists. Callers format the value before the call, so
    // the formatters also run on empty optionals and their text is then dropped.
    const auto add = [&](const QString &label, const std::optional<double> &figure, const QString &value,
                         const QString &tooltip = {}) {
        if (figure)
            entries << withTooltip(entry(label, value), tooltip);
    };
    const auto eps = either(s.eps, of(document, &P::eps));
    add(QStringLiteral("EPS"), eps, DeskFormat::price(eps), fundamentalsCaption(s));
    const auto pe = either(s.peRatio, of(document, &P::peRatio));
    add(QStringLiteral("P/E"), pe, DeskFormat::price(pe));
    const auto book = either(s.bookValue, of(document, &P::bookValue));
    add(QStringLiteral("Book value"), book, DeskFormat::price(book));
    const auto pbv = either(s.pbv, of(document, &P::pbv));
    add(QStringLiteral("P/BV"), pbv, DeskFormat::price(pbv));
    // The document gives its dividend through a method, not a field, so of() and either() cannot
    // fetch it.
    const auto dividend = s.dividendPercent ? s.dividendPercent
        : document                          ? document->latestDividendPct()
                                            : std::nullopt;
    add(QStringLiteral("Dividend"), dividend, unsignedPercent(dividend),
        s.dividendFiscalYear ? QStringLiteral("FY ") + *s.dividendFiscalYear : QString());
    const auto yield = either(s.oneYearYield, of(document, &P::oneYearYield));
    // This row is built by hand because add() has no way to pass a tone. A yield of -3.2 gives
    // "loss", and exactly 0 gives "neutral".
    if (yield) {
        QVariantMap kv = entry(QStringLiteral("1 year yield"), DeskFormat::percent(yield));
        kv.insert(QStringLiteral("tone"),
            *yield > 0       ? QStringLiteral("gain")
                : *yield < 0 ? QStringLiteral("loss")
                             : QStringLiteral("neutral"));
        entries << kv;
    }
    const auto cap = either(s.marketCapMerolagani, of(document, &G::marketCapitalization));
    add(QStringLiteral("Market cap"), cap, deskstockformat::bigRupees(cap));
    const auto paidUp = either(s.totalPaidupValueMerolagani, of(document, &G::paidUpCapital));
    add(QStringLiteral("Paid-up capital"), paidUp, deskstockformat::bigRupees(paidUp));
    // The two share counts come from the stock alone; the document is not asked when they are
    // missing.
    add(QStringLiteral("Listed shares"), s.listedSharesMerolagani, DeskFormat::compact(s.listedSharesMerolagani));
    add(QStringLiteral("Shares outstanding"), s.sharesOutstanding, DeskFormat::compact(s.sharesOutstanding));
    return entries;
}

// Only the website comes from the stock, so without a document the list holds at most that one
// entry. The time is needed just for wording the dates.
QVariantList companyFacts(const StockModel &s, const StockDetail *document, const QDateTime &now)
{
    using G = StockDetailGeneral;
    QVariantList entries;
    // Trimming only tests for blank text, so a value of spaces gives no row while other text is
    // passed on untrimmed.
    const auto text = [&](const QString &label, const std::optional<QString> &value, bool asDate) {
        if (value && !value->trimmed().isEmpty())
            entries << entry(label, asDate ? deskstockformat::isoDate(*value, now) : *value);
    };
    const auto price = [&](const QString &label, std::optional<double> G::*field) {
        const auto figure = of(document, field);
        if (figure)
            entries << entry(label, DeskFormat::price(figure));
    };
    text(QStringLiteral("Listed on"), document ? document->general.listingDate : std::nullopt, true);
    price(QStringLiteral("Face value"), &G::faceValue);
    const auto floatCap = of(document, &G::marketCapitalizationFloat);
    if (floatCap)
        entries << entry(QStringLiteral("Market cap (float)"), deskstockformat::bigRupees(floatCap));
    price(QStringLiteral("All time high"), &G::allTimeHigh);
    price(QStringLiteral("All time low"), &G::allTimeLow);
    price(QStringLiteral("52W high (adj)"), &G::fiftyTwoWeekHighAdj);
    price(QStringLiteral("52W low (adj)"), &G::fiftyTwoWeekLowAdj);
    text(QStringLiteral("Promoter unlock"), document ? document->general.unlockingDate : std::nullopt, true);
    // The website is a plain string, so an empty one is mapped to none to fit the helper; false
    // keeps it away from the date formatter.
    text(QStringLiteral("Website"), s.website.isEmpty() ? std::nullopt : std::optional<QString>(s.website), false);
    return entries;
}

namespace {

struct Ownership {
    std::optional<double> publicPercent, promoterPercent, publicShares, promoterShares, listedShares;
    // Tests presence, so a known 0 counts as ownership data.
    bool any() const { return publicPercent || promoterPercent || publicShares || promoterShares || listedShares; }
};

// The document comes first here, the reverse of the other panels. The stock's share counts are
// widened to double because either() takes its second figure as one. The values fill the struct by
// position, so their order must follow its declaration.
Ownership ownershipOf(const StockModel &s, const StockDetail *document)
{
    using O = StockDetailOwnership;
    return {either(of(document, &O::publicPercentage), s.holdingPublicSharePercent),
        either(of(document, &O::promoterPercentage), s.holdingPromoterSharePercent),
        either(of(document, &O::publicShares),
            s.holdingPublicShares ? std::optional<double>(double(*s.holdingPublicShares)) : std::nullopt),
        either(of(document, &O::promoterShares),
            s.holdingPromoterShares ? std::optional<double>(double(*s.holdingPromoterShares)) : std::nullopt),
        of(document, &O::totalListedShares)};
}

// The count leads: a percentage without a count gives just the placeholder, and a count without a
// percentage stands alone.
QString sharesText(const std::optional<double> &shares, const std::optional<double> &percent)
{
    if (!shares)
        return DeskFormat::placeholder;
    QString text = DeskFormat::compact(shares);
    if (percent)
        text += QStringLiteral(" (") + DeskFormat::percent(percent, 2, false) + u')';
    return text;
}

} // namespace

QVariantList ownership(const StockModel &s, const StockDetail *document)
{
    const Ownership o = ownershipOf(s, document);
    QVariantList entries;
    // With nothing known the list is empty instead of two rows of placeholders. Once one figure is
    // known, the public and promoter rows both appear, even if one has no count.
    if (!o.any())
        return entries;
    if (o.listedShares)
        entries << entry(QStringLiteral("Listed shares"), DeskFormat::whole(o.listedShares));
    entries << entry(QStringLiteral("Public shares"), sharesText(o.publicShares, o.publicPercent));
    QVariantMap promoter = entry(QStringLiteral("Promoter shares"), sharesText(o.promoterShares, o.promoterPercent));
    // The lock needs a positive count; a known promoter percentage alone does not bring it.
    if (o.promoterShares && *o.promoterShares > 0) {
        promoter.insert(QStringLiteral("icon"), QStringLiteral("lock"));
        promoter.insert(QStringLiteral("iconTone"), QStringLiteral("amber"));
    }
    entries << promoter;
    return entries;
}

QVariantMap ownershipSplit(const StockModel &s, const StockDetail *document)
{
    // Neither side is worked out from the other: a public 49 without a promoter figure gives an
    // empty map, not 49 and 51.
    const Ownership o = ownershipOf(s, document);
    if (!o.publicPercent || !o.promoterPercent)
        return {};
    return {
        {QStringLiteral("publicPercent"), *o.publicPercent}, {QStringLiteral("promoterPercent"), *o.promoterPercent}};
}

std::optional<QString> staleTradingDay(
    const std::optional<QString> &businessDate, bool marketOpen, const QString &asOf, const QDateTime &now)
{
    if (!marketOpen || !businessDate)
        return std::nullopt;
    // A date that formats to nothing gives no caption. The comparisons below look at the start of
    // the text because the as-of text may go on with a time after the day.
    const QString day = DeskFormat::dataDate(*businessDate, now);
    // The as-of text is read in the same words first: a backend time
    // ("2024-02-29 13:15:00") never begins with a shown day.
    if (day.isEmpty() || asOf.isEmpty() || asOf.startsWith(day) || DeskFormat::dataDate(asOf, now).startsWith(day))
        return std::nullopt;
    return day;
}

} // namespace deskstockoverview

// Nothing is built here, so the lists stay empty and the document view stays "loading" until a
// setter sees a changed value.
DeskStockOverviewFacts::DeskStockOverviewFacts(QObject *parent) : QObject(parent) { }

DeskStockOverviewFacts::~DeskStockOverviewFacts() = default;

void DeskStockOverviewFacts::setStock(const StockModel &stock)
{
    if (stock == m_stock)
        return;
    m_stock = stock;
    // Handlers of this signal still read the old derived values; the new ones are in place when
    // changed is emitted.
    Q_EMIT inputsChanged();
    rebuild();
}

QObject *DeskStockOverviewFacts::document() const
{
    return m_document;
}

void DeskStockOverviewFacts::setDocument(QObject *document)
{
    // An object of another type casts to null and is handled as no document.
    auto *typed = qobject_cast<StockDetailDocument *>(document);
    if (typed == m_document)
        return;
    // The old link must go before it is overwritten, or the previous document would keep
    // triggering rebuilds. On the first call the handle is empty and this does nothing.
    disconnect(m_link);
    m_document = typed;
    if (m_document)
        m_link = connect(m_document, &StateNotifier::stateChanged, this, &DeskStockOverviewFacts::rebuild);
    Q_EMIT inputsChanged();
    rebuild();
}

void DeskStockOverviewFacts::setMarketOpen(bool open)
{
    if (open == m_marketOpen)
        return;
    m_marketOpen = open;
    Q_EMIT inputsChanged();
    rebuild();
}

void DeskStockOverviewFacts::setAsOf(const QString &asOf)
{
    if (asOf == m_asOf)
        return;
    m_asOf = asOf;
    Q_EMIT inputsChanged();
    rebuild();
}

// The container's clock is used where one is found, so dates follow the app's clock; otherwise the
// system time in UTC serves.
QDateTime DeskStockOverviewFacts::now() const
{
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    return container ? container->read(clockProvider)->now() : QDateTime::currentDateTimeUtc();
}

void DeskStockOverviewFacts::rebuild()
{
    // The previous document stays in use while it reloads or after a failed reload.
    const StockDetail *document = m_document ? m_document->detail() : nullptr;
    // The order matters: held data wins over loading and error, and an error counts only when no
    // load is running, so a retry shows "loading". An idle document with neither data nor error is
    // "ready", and the panels then show the stock's figures alone.
    if (document)
        m_documentView = QStringLiteral("ready");
    else if (m_document && !m_document->loading() && !m_document->error().isEmpty())
        m_documentView = QStringLiteral("error");
    else if (!m_document || m_document->loading())
        m_documentView = QStringLiteral("loading");
    else
        m_documentView = QStringLiteral("ready");
    // Read once, so the caption and the company dates are worded against the same moment.
    const QDateTime at = now();
    m_today = deskstockoverview::today(m_stock, document);
    m_todayCaption
        = deskstockoverview::staleTradingDay(m_stock.businessDate, m_marketOpen, m_asOf, at).value_or(QString());
    m_fundamentals = deskstockoverview::fundamentals(m_stock, document);
    m_fundamentalsCaption = deskstockoverview::fundamentalsCaption(m_stock);
    m_companyFacts = deskstockoverview::companyFacts(m_stock, document, at);
    m_ownership = deskstockoverview::ownership(m_stock, document);
    m_ownershipSplit = deskstockoverview::ownershipSplit(m_stock, document);
    // Emitted after all fields are set, so a binding that reads several gets one consistent set.
    // It also covers hasDayRange, which is computed from the stock on reading.
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_deskstockoverview.cpp"
