/*
 * Builds the texts, rows, chips and ownership bar of a stock's information view from a quote and a
 * detail document. setStock and setDocument store their input and then call rebuildQuote or
 * rebuildDocument, which fill the list models and emit the signals. The contents come from the
 * functions ending in "Of", which work from their arguments alone and accept a null document. The
 * quote's rows borrow figures from the document, so a document change rebuilds both halves, while
 * a new quote leaves the ownership part alone.
 */
#include "features/stock_detail/stockinfo.h"

#include "core/time/figureformat.h"
#include "kits/desk/deskformat.h"
#include "market/models/stockdetail.h"
#include "market/repositories/stockdetailservice.h"

#include <cmath>

namespace tessaron {

namespace {

// Shown by shares, rupees and percent for an absent figure.
const QString missing = QStringLiteral("\u2014");

QVariant toneOf(double value)
{
    // NaN needs its own test: it is not greater than 0, so the last line would give it -1.
    if (std::isnan(value) || value == 0)
        return 0;
    return value > 0 ? 1 : -1;
}

// The base of the row maps here; shadedRow and the ownership rows add their own keys to it.
QVariantMap row(const QString &label, const QString &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

// `toned` is a separate flag from `tone`: the first row of todayRowsOf carries a tone but leaves
// the flag false. Rows without a tone hold an invalid QVariant under that key, so the key is there
// in every shaded row.
QVariantMap shadedRow(
    const QString &label, const QString &value, const QString &shade, const QVariant &tone = {}, bool toned = false)
{
    QVariantMap r = row(label, value);
    r.insert(QStringLiteral("shade"), shade);
    r.insert(QStringLiteral("tone"), tone);
    r.insert(QStringLiteral("toned"), toned);
    return r;
}

// Tests for presence, not value: a zero in `first` is kept and does not fall back to `second`.
std::optional<double> either(const std::optional<double> &first, const std::optional<double> &second)
{
    return first ? first : second;
}

std::optional<double> roundedWhole(const std::optional<double> &value)
{
    // Infinities and NaN are treated like an absent figure, so shares and rupees show the dash for
    // them.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return std::round(*value); // half away from zero
}

} // namespace

namespace stockinfo {

QString shares(const std::optional<double> &value)
{
    const auto n = roundedWhole(value);
    return n ? DeskFormat::compact(n) + QStringLiteral(" units") : missing;
}

QString rupees(const std::optional<double> &value)
{
    const auto n = roundedWhole(value);
    return n ? DeskFormat::rupees(n) : missing;
}

// The value is handed on unrounded, unlike in shares and rupees.
QString percent(const std::optional<double> &value)
{
    return value ? DeskFormat::percent(value, 2, false) : missing;
}

// The share in thousandths, never below 1, so that a holder of nothing keeps a sliver of the bar.
// 30 of 100 gives 300 and 0 of 100 gives 1. Because of that floor two weights can add up to more
// than 1000: 0 and 100 give 1 and 1000. A total that is zero, negative or NaN gives 1.
int barWeight(double part, double total)
{
    if (!(total > 0))
        return 1;
    return std::clamp(static_cast<int>(std::lround(part / total * 1000)), 1, 1000);
}

} // namespace stockinfo

using namespace stockinfo;

StockInfoSections::StockInfoSections(QObject *parent) : QObject(parent)
{
    // Both halves are built at once, so the rows and the view name have values before the first
    // setter call.
    rebuildQuote();
    rebuildDocument();
}

StockInfoSections::~StockInfoSections() = default;

void StockInfoSections::setStock(const StockModel &stock)
{
    if (stock == m_stock)
        return;
    m_stock = stock;
    // stockChanged goes out before the rows are rebuilt: a slot on it that reads the title or rows
    // still gets the former ones. quoteChanged is the signal for those.
    Q_EMIT stockChanged();
    rebuildQuote();
}

QObject *StockInfoSections::documentObject() const
{
    return m_document;
}

void StockInfoSections::setDocumentObject(QObject *document)
{
    // The cast gives null for an object of another type, so such an object clears the document
    // just as null does.
    setDocument(qobject_cast<StockDetailDocument *>(document));
}

void StockInfoSections::setDocument(StockDetailDocument *document)
{
    if (m_document == document)
        return;
    // The former document's link has to go before the handle is overwritten, or its later state
    // changes would still trigger rebuilds here.
    disconnect(m_documentLink);
    m_document = document;
    if (document) {
        // The quote is rebuilt too because the trade count and several financial figures can come
        // from the document. Passing `this` as context ends the connection when this object is
        // destroyed.
        m_documentLink = connect(document, &StateNotifier::stateChanged, this, [this] {
            rebuildQuote();
            rebuildDocument();
        });
    }
    Q_EMIT documentChanged();
    // The new document may already hold its detail, and stateChanged reports only later changes,
    // so both halves are brought up to date here.
    rebuildQuote();
    rebuildDocument();
}

// Null while no document is set, and also when the document itself returns none. The callers pass
// it on unchecked, as the row builders handle null.
const StockDetail *StockInfoSections::detail() const
{
    return m_document ? m_document->detail() : nullptr;
}

void StockInfoSections::rebuildQuote()
{
    // The new contents are built in locals first so they can be compared with what is shown.
    QString title = titleOf(m_stock);
    QVariantList chips = chipsOf(m_stock);
    QVariantList today = todayRowsOf(m_stock, detail());
    QVariantList financial = financialRowsOf(m_stock, detail());
    // A tick that moves nothing shown redraws nothing.
    if (title == m_title && chips == m_chips && today == m_today && financial == m_financial)
        return;
    m_title = std::move(title);
    m_chips = std::move(chips);
    m_today = std::move(today);
    m_financial = std::move(financial);
    // The models are filled before quoteChanged, so a slot on that signal finds them and the
    // properties in step.
    m_todayModel.setRows(m_today);
    m_financialModel.setRows(m_financial);
    Q_EMIT quoteChanged();
}

void StockInfoSections::rebuildDocument()
{
    const StockDetail *document = detail();
    QString view;
    // The order of the branches is the rule. An error wins once loading is over, even if a detail
    // is still held. A detail comes before the loading test, so rows already shown stay during a
    // reload. "loading" also covers the time before a document is set.
    if (m_document && !m_document->loading() && !m_document->error().isEmpty())
        view = QStringLiteral("error");
    else if (document)
        view = ownershipRowsOf(document).isEmpty() ? QStringLiteral("empty") : QStringLiteral("rows");
    else if (!m_document || m_document->loading())
        view = QStringLiteral("loading");
    else
        view = QStringLiteral("empty");
    m_ownershipView = view;
    m_ownership = ownershipRowsOf(document);
    m_bar = ownershipBarOf(document);
    m_ownershipModel.setRows(m_ownership);
    // Emitted on every call, without the comparison rebuildQuote makes, since loading or error may
    // change while the rows stay equal.
    Q_EMIT documentStateChanged();
}

QString StockInfoSections::titleOf(const StockModel &stock)
{
    return stock.securityName.isEmpty() ? stock.symbol : stock.securityName;
}

QVariantList StockInfoSections::chipsOf(const StockModel &stock)
{
    const auto chip = [](const QString &label, const char *kind) {
        return QVariantMap {{QStringLiteral("label"), label}, {QStringLiteral("kind"), QLatin1String(kind)}};
    };
    QVariantList chips;
    if (!stock.sectorName.isEmpty())
        chips << chip(stock.sectorName, "sector");
    // A quote without a status counts as tradable. The comparison ignores case, and any text other
    // than "yes" gives the "Not tradable" chip, so one of the two chips is always in the list.
    const QString status = stock.status.isEmpty() ? QStringLiteral("Yes") : stock.status;
    if (status.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        chips << chip(QStringLiteral("Tradable"), "tradable");
    else
        chips << chip(QStringLiteral("Not tradable"), "notTradable");
    if (!stock.website.isEmpty())
        chips << chip(stock.website, "web");
    return chips;
}

// Shades are fixed per row, not by position: a row keeps its shade when an optional row above it
// is left out.
QVariantList StockInfoSections::todayRowsOf(const StockModel &s, const StockDetail *document)
{
    const QString tint = QStringLiteral("tint");
    const QString card = QStringLiteral("card");
    const QString background = QStringLiteral("background");
    const auto price = [](double value) { return DeskFormat::amount(value); };
    QVariantList rows;
    rows << shadedRow(QStringLiteral("LTP/Close Price"), price(s.ltp), tint, toneOf(s.change));
    // An unchanged quote reads as a gain: "+Rs 0.00", "+0.00%".
    const QString change = s.change >= 0 ? QStringLiteral("+") + price(s.change) : price(s.change);
    // For a zero change the text has the plus sign while the tone is 0.
    rows << shadedRow(QStringLiteral("Change"), change, tint, toneOf(s.change), true);
    rows << shadedRow(QStringLiteral("Change Percent"), FigureFormat::plusFromZero(s.changePercent) + u'%', tint,
        toneOf(s.changePercent), true);
    rows << shadedRow(QStringLiteral("Previous Closing Price"), price(s.previousClose), background);
    rows << shadedRow(
        QStringLiteral("Total Traded Quantity"), DeskFormat::whole(static_cast<double>(s.totalTradeQuantity)), card);
    // The quote's count comes first and the document's fills in. With neither, the row stays and
    // shows "-", unlike the optional prices below, whose rows are dropped.
    std::optional<qint64> trades = s.totalTrades;
    if (!trades && document)
        trades = document->today.totalTrades;
    rows << shadedRow(QStringLiteral("Total Trades"),
        trades ? DeskFormat::whole(static_cast<double>(*trades)) : QStringLiteral("-"), background);
    rows << shadedRow(QStringLiteral("Open Price"), price(s.openPrice), card);
    rows << shadedRow(QStringLiteral("High Price"), price(s.highPrice), background);
    rows << shadedRow(QStringLiteral("Low Price"), price(s.lowPrice), card);
    if (s.closePrice)
        rows << shadedRow(QStringLiteral("Close Price"), price(*s.closePrice), background);
    if (s.fiftyTwoWeekHigh)
        rows << shadedRow(QStringLiteral("52 Week High"), price(*s.fiftyTwoWeekHigh), card);
    if (s.fiftyTwoWeekLow)
        rows << shadedRow(QStringLiteral("52 Week Low"), price(*s.fiftyTwoWeekLow), background);
    if (s.businessDate && !s.businessDate->isEmpty())
        rows << shadedRow(QStringLiteral("Business Date"), *s.businessDate, card);
    return rows;
}

QVariantList StockInfoSections::financialRowsOf(const StockModel &s, const StockDetail *document)
{
    // An empty detail stands in for a null document, so the lookups below need no null tests. It
    // is static because `p` and `g` are references into it.
    static const StockDetail none;
    const StockDetailPerformance &p = (document ? *document : none).performance;
    const StockDetailGeneral &g = (document ? *document : none).general;
    // Decides whether there is a section at all. Presence counts, so a zero is enough. Listed
    // shares, face value, paid-up capital and the document's averages are not asked: on their own
    // they give no rows.
    const bool shown = s.eps || s.peRatio || s.bookValue || s.pbv || s.dividendPercent || s.oneYearYield || s.avg120Day
        || s.avg180Day || s.marketCapMerolagani || s.sharesOutstanding || p.eps || p.peRatio || p.bookValue || p.pbv
        || p.oneYearYield;
    if (!shown)
        return {};

    QVariantList rows;
    // An absent figure gets no row, so the list has gaps rather than dashes. `text` is one of the
    // formatters below.
    const auto add = [&rows](const QString &label, const std::optional<double> &value, auto text) {
        if (value)
            rows << row(label, text(*value));
    };
    const auto plain = [](double v) { return DeskFormat::price(v); };
    const auto price = [](double v) { return DeskFormat::amount(v); };
    const auto pct = [](double v) { return DeskFormat::percent(v, 2, false); };
    const auto large = [](double v) { return DeskFormat::rupees(v); };
    const auto count = [](double v) { return DeskFormat::compact(v); };

    QString epsLabel = QStringLiteral("EPS");
    // The quarter appears only together with a year: year "2080/81" and quarter 3 give "EPS
    // (2080/81 Q3)", and a quarter alone leaves plain "EPS".
    if (s.epsFiscalYear) {
        epsLabel += QStringLiteral(" (") + *s.epsFiscalYear;
        if (s.epsQuarter)
            epsLabel += QStringLiteral(" Q") + QString::number(*s.epsQuarter);
        epsLabel += QLatin1Char(')');
    }
    add(epsLabel, either(s.eps, p.eps), plain);
    add(QStringLiteral("P/E Ratio"), either(s.peRatio, p.peRatio), plain);
    add(QStringLiteral("Book Value"), either(s.bookValue, p.bookValue), price);
    add(QStringLiteral("P/BV Ratio"), either(s.pbv, p.pbv), plain);
    QString dividendLabel = QStringLiteral("Dividend");
    if (s.dividendFiscalYear)
        dividendLabel += QStringLiteral(" (") + *s.dividendFiscalYear + QLatin1Char(')');
    add(dividendLabel, s.dividendPercent, pct);
    add(QStringLiteral("1 Year Yield"), either(s.oneYearYield, p.oneYearYield), pct);
    // The averages fall back to the document's general part, while the ratios above fall back to
    // its performance part.
    add(QStringLiteral("120 Day Avg"), either(s.avg120Day, g.average120Days), price);
    add(QStringLiteral("180 Day Avg"), either(s.avg180Day, g.average180Days), price);
    add(QStringLiteral("Market Cap"), s.marketCapMerolagani, large);
    // Share counts are counts: no rupee sign.
    add(QStringLiteral("Shares Outstanding"), s.sharesOutstanding, count);
    add(QStringLiteral("Listed Shares"), s.listedSharesMerolagani, count);
    add(QStringLiteral("Face Value"), s.paidupValueMerolagani, price);
    add(QStringLiteral("Paid Up Capital"), s.totalPaidupValueMerolagani, large);
    return rows;
}

QVariantList StockInfoSections::ownershipRowsOf(const StockDetail *document)
{
    if (!document)
        return {};
    const StockDetailOwnership &o = document->ownership;
    // Only the ownership figures are asked, not the two capital figures from the general part. The
    // empty list returned here is what makes rebuildDocument choose "empty".
    if (!o.publicShares && !o.promoterShares && !o.totalListedShares && !o.publicPercentage && !o.promoterPercentage)
        return {};
    const auto ownershipRow = [](const QString &label, const QString &value, bool locked = false) {
        QVariantMap r = row(label, value);
        r.insert(QStringLiteral("locked"), locked);
        return r;
    };
    const StockDetailGeneral &g = document->general;
    // Once one ownership figure is present all five rows are given, with a dash for what is
    // missing. Only the promoter row can be locked, and only for a count above zero; an absent
    // count reads as 0.
    return {
        ownershipRow(QStringLiteral("Listed Shares"), shares(o.totalListedShares)),
        ownershipRow(QStringLiteral("Paid-up Capital"), rupees(g.paidUpCapital)),
        ownershipRow(QStringLiteral("Market Capitalization"), rupees(g.marketCapitalization)),
        ownershipRow(QStringLiteral("Public Shares"),
            shares(o.publicShares) + QStringLiteral(" (") + percent(o.publicPercentage) + QLatin1Char(')')),
        ownershipRow(QStringLiteral("Promoter Shares"),
            shares(o.promoterShares) + QStringLiteral(" (") + percent(o.promoterPercentage) + QLatin1Char(')'),
            o.promoterShares.value_or(0) > 0),
    };
}

QVariantMap StockInfoSections::ownershipBarOf(const StockDetail *document)
{
    if (!document || !document->ownership.publicPercentage || !document->ownership.promoterPercentage)
        return {};
    const double p = *document->ownership.publicPercentage;
    const double q = *document->ownership.promoterPercentage;
    // Keeps the division in barWeight meaningful; an empty map means there is no bar to draw.
    if (!(p + q > 0))
        return {};
    // Weights are taken from the sum of the two, not from 100, while the labels keep the given
    // figures: 30 and 45 give weights 400 and 600.
    return {
        {QStringLiteral("publicWeight"), barWeight(p, p + q)},
        {QStringLiteral("promoterWeight"), barWeight(q, p + q)},
        {QStringLiteral("publicLabel"), QStringLiteral("Public ") + percent(p)},
        {QStringLiteral("promoterLabel"), QStringLiteral("Promoter ") + percent(q)},
    };
}

} // namespace tessaron

#include "moc_stockinfo.cpp"
