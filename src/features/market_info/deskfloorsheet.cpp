/*
 * Turns the trade pages of a floor sheet notifier into table rows, a column layout and pager
 * texts, and holds the filters that are typed but not yet applied. The free functions parse, lay
 * out and choose a sort without any state of their own. The model keeps the pending filters, the
 * width and the built rows; page, sort, summary and applied filters are read from the notifier
 * each time. Pending input reaches the notifier only through apply(), which sends the normalised
 * forms that canApply() has compared. The notifier exists only after subscribe(), so each method
 * that uses it copes with its absence.
 */
#include "features/market_info/deskfloorsheet.h"

#include "core/time/bikramsambat.h"
#include "core/time/markettime.h"
#include "kits/desk/deskformat.h"
#include "market/models/floorsheetitem.h"
#include "market/models/floorsheetstate.h"
#include "market/notifiers/floorsheetnotifier.h"
#include "market/notifiers/floorsheetproviders.h"

#include <algorithm>

namespace tessaron {

DeskFloorRow DeskFloorRow::of(const FloorSheetItem &item, qint64 number)
{
    DeskFloorRow row;
    row.key = QString::number(item.contractId) + QLatin1Char(':') + item.symbol;
    // The position arrives as 64 bits and the row holds an int; the upper bound of one billion
    // fits a 32-bit int, so the cast cannot overflow.
    row.number = int(std::clamp<qint64>(number, 0, 1'000'000'000));
    row.symbol = item.symbol;
    row.companyName = item.companyName;
    row.buyerId = item.buyerId();
    row.buyerName = item.buyerName();
    row.sellerId = item.sellerId();
    row.sellerName = item.sellerName();
    row.quantity = double(item.quantity);
    row.rate = item.rate;
    row.amount = item.amount;
    row.time = deskfloor::timeText(item);
    return row;
}

namespace deskfloor {

// Blank text is refused like a malformed number, so callers that allow an empty filter must test
// for blank themselves. " 045 " gives "45" and "1234567" gives nothing.
std::optional<QString> brokerNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 6)
        return std::nullopt;
    // Compared with the ASCII digits because QChar::isDigit() also accepts those of other scripts,
    // such as Devanagari. This also stops "+5" and "-5", which toInt() would take.
    for (QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // The trip through a number drops leading zeros, so "045" and "45" are the same filter. Six
    // digits always fit an int.
    return QString::number(trimmed.toInt());
}

QString timeText(const FloorSheetItem &item)
{
    const std::optional<QDateTime> at = item.tradedAt();
    if (!at || !at->isValid())
        return {};
    const QTime clock = MarketTime::toNepal(*at).time();
    // Hours 0 and 12 both show as 12: 00:05:09 becomes "12:05:09 AM" and 13:05:09 becomes "1:05:09
    // PM".
    const int hour = clock.hour() % 12 == 0 ? 12 : clock.hour() % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hour)
        .arg(clock.minute(), 2, 10, QLatin1Char('0'))
        .arg(clock.second(), 2, 10, QLatin1Char('0'))
        .arg(clock.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// At width 1000, w is 972; with times, 972 - 568 leaves 404, so the time column shows and the
// scale is (972 - 260) / 568, about 1.25. At width 0 no time column shows and the scale stays 1.
Columns columns(double width, bool anyTime)
{
    Columns result;
    const double w = width - 28;
    // The time column needs 96 on top of 472 and must still leave 150, so it appears from a width
    // of 746.
    result.time = anyTime && w - 472 - 96 >= 150;
    const double base = result.time ? 568 : 472;
    // The scale starts to grow only once more than 260 is left over the base, so it never falls
    // below 1; it stops at 1.8.
    if (w - base > 260)
        result.scale = std::min((w - 260) / base, 1.8);
    return result;
}

// The array's positions are the table's column order, so a moved or added column must change here,
// in the bound below and in the loop of sortIndex(), which searches the same mapping backwards.
int sortFieldOf(int column)
{
    // "#", Stock, Buyer, Seller, Shares, Rate, Amount, Time.
    static const int fields[] {-1, int(FloorSheetSortField::symbol), int(FloorSheetSortField::buyer),
        int(FloorSheetSortField::seller), int(FloorSheetSortField::quantity), int(FloorSheetSortField::rate),
        int(FloorSheetSortField::amount), -1};
    return column >= 0 && column < 8 ? fields[column] : -1;
}

// With no sort, a tap on column 6 gives amount descending and a second tap gives amount ascending.
// Column 0 or 7 gives nothing, and tapColumn() then leaves the sort alone.
std::optional<FloorSheetSort> headerTap(const std::optional<FloorSheetSort> &current, int column)
{
    const int field = sortFieldOf(column);
    if (field < 0)
        return std::nullopt;
    if (current && int(current->field) == field)
        return FloorSheetSort {current->field, !current->descending};
    const auto chosen = FloorSheetSortField(field);
    return FloorSheetSort {chosen, chosen != FloorSheetSortField::symbol};
}

QString caption(const QString &buyer, const QString &seller)
{
    QStringList parts;
    if (!buyer.isEmpty())
        parts.append(QStringLiteral("Buyer ") + buyer);
    if (!seller.isEmpty())
        parts.append(QStringLiteral("Seller ") + seller);
    return parts.join(QStringLiteral("  \u00B7  "));
}

} // namespace deskfloor

DeskFloorSheetModel::DeskFloorSheetModel(QObject *parent) : MarketPageSource(parent) { }

DeskFloorSheetModel::~DeskFloorSheetModel() = default;

void DeskFloorSheetModel::subscribe(ProviderContainer &container)
{
    m_sheet = container.subscribe(floorSheetProvider);
    follow(m_sheet.get(), &StateNotifier::stateChanged);
}

void DeskFloorSheetModel::recompute()
{
    // A width set before the subscription also leads here, when there is no state to read yet.
    if (!m_sheet)
        return;
    const FloorSheetState &state = m_sheet->state();
    // A page size below 1 counts as 1, and 100 stands in without pagination. Page 3 of 100 gives
    // first = 200, so its rows are numbered from 201.
    const qint64 pageSize = state.pagination ? std::max<qint64>(state.pagination->pageSize, 1) : 100;
    const qint64 first = pageSize * (std::max<qint64>(state.currentPage, 1) - 1);
    QList<DeskFloorRow> rows;
    rows.reserve(state.items.size());
    bool anyTime = false;
    for (const FloorSheetItem &item : state.items) {
        // rows.size() is read before the append, so the first row gets first + 1.
        rows.append(DeskFloorRow::of(item, first + rows.size() + 1));
        anyTime = anyTime || !rows.last().time.isEmpty();
    }
    // The layout depends on the rows' times as well as the width, so it is worked out again with
    // each page.
    m_columns = deskfloor::columns(m_tableWidth, anyTime);
    m_rows.setRows(std::move(rows));
    Q_EMIT changed();
}

bool DeskFloorSheetModel::loading() const
{
    return m_sheet && m_sheet->state().isLoading;
}

bool DeskFloorSheetModel::failed() const
{
    return m_sheet && m_sheet->state().error.has_value();
}

// Keeps the text as typed, even when it is no valid number; the error and the filter value are
// derived from it on reading.
void DeskFloorSheetModel::setBuyerText(const QString &text)
{
    if (text == m_buyerText)
        return;
    m_buyerText = text;
    Q_EMIT changed();
}

void DeskFloorSheetModel::setSellerText(const QString &text)
{
    if (text == m_sellerText)
        return;
    m_sellerText = text;
    Q_EMIT changed();
}

namespace {

// Blank means no filter and so is no error. It needs its own test because brokerNumber() refuses
// it too.
QString brokerError(const QString &text)
{
    return text.trimmed().isEmpty() || deskfloor::brokerNumber(text)
        ? QString()
        : QStringLiteral("A broker number of up to 6 digits");
}

} // namespace

QString DeskFloorSheetModel::buyerError() const
{
    return brokerError(m_buyerText);
}

QString DeskFloorSheetModel::sellerError() const
{
    return brokerError(m_sellerText);
}

// A day that does not parse becomes "" before the comparison, so bad input clears an earlier pick,
// and signals nothing if none was picked.
void DeskFloorSheetModel::setPendingDay(const QString &day)
{
    const QString chosen = BikramSambat::parse(day) ? day : QString();
    if (chosen == m_pendingDay)
        return;
    m_pendingDay = chosen;
    Q_EMIT changed();
}

QString DeskFloorSheetModel::pendingDayLabel() const
{
    const std::optional<BsDate> day = BikramSambat::parse(m_pendingDay);
    if (!day)
        return {};
    return QStringLiteral("%1 %2, %3").arg(BikramSambat::monthName(day->month)).arg(day->day).arg(day->year);
}

// Refused text reads as "", the same as no filter, so check buyerError() before relying on this.
QString DeskFloorSheetModel::pendingBuyer() const
{
    return deskfloor::brokerNumber(m_buyerText).value_or(QString());
}

QString DeskFloorSheetModel::pendingSeller() const
{
    return deskfloor::brokerNumber(m_sellerText).value_or(QString());
}

QString DeskFloorSheetModel::pendingDate() const
{
    const std::optional<BsDate> day = BikramSambat::parse(m_pendingDay);
    const std::optional<QDate> gregorian = day ? BikramSambat::toGregorian(*day) : std::nullopt;
    return gregorian ? gregorian->toString(Qt::ISODate) : QString();
}

// The errors are checked first, since a mistyped number would otherwise pass for a removed filter.
// The comparison uses normalised values: "045" typed over an applied "45" is no change.
bool DeskFloorSheetModel::canApply() const
{
    if (!m_sheet || loading() || !buyerError().isEmpty() || !sellerError().isEmpty())
        return false;
    return pendingBuyer() != m_sheet->buyerFilter() || pendingSeller() != m_sheet->sellerFilter()
        || pendingDate() != m_sheet->dateFilter();
}

QString DeskFloorSheetModel::appliedDate() const
{
    return m_sheet ? m_sheet->dateFilter() : QString();
}

// Guards each read of summary() in the three texts below, including against a missing notifier.
bool DeskFloorSheetModel::hasSummary() const
{
    return m_sheet && m_sheet->hasSummary();
}

QString DeskFloorSheetModel::trades() const
{
    return hasSummary() ? DeskFormat::whole(double(m_sheet->summary().totalTrades)) : QString();
}

QString DeskFloorSheetModel::shares() const
{
    return hasSummary() ? DeskFormat::compact(double(m_sheet->summary().totalQuantity)) : QString();
}

QString DeskFloorSheetModel::amount() const
{
    return hasSummary() ? DeskFormat::rupees(m_sheet->summary().totalAmount) : QString();
}

// Counts the whole filtered result, not the rows of the current page.
QString DeskFloorSheetModel::title() const
{
    if (!m_sheet || !m_sheet->hasPagination())
        return QStringLiteral("Trades");
    return DeskFormat::whole(double(m_sheet->pagination().totalItems)) + QStringLiteral(" trades");
}

QString DeskFloorSheetModel::caption() const
{
    return m_sheet ? deskfloor::caption(m_sheet->buyerFilter(), m_sheet->sellerFilter()) : QString();
}

QString DeskFloorSheetModel::pageText() const
{
    const qint64 page = m_sheet ? m_sheet->currentPage() : 1;
    const qint64 pages = m_sheet && m_sheet->hasPagination() ? m_sheet->pagination().totalPages : 1;
    return DeskFormat::whole(double(page)) + QStringLiteral(" of ") + DeskFormat::whole(double(pages));
}

bool DeskFloorSheetModel::canPrevious() const
{
    return m_sheet && !loading() && m_sheet->currentPage() >= 2;
}

// Unlike canPrevious(), this needs pagination, as the last page is unknown without it.
bool DeskFloorSheetModel::canNext() const
{
    return m_sheet && !loading() && m_sheet->hasPagination()
        && m_sheet->currentPage() < m_sheet->pagination().totalPages;
}

void DeskFloorSheetModel::setTableWidth(double width)
{
    if (width == m_tableWidth)
        return;
    m_tableWidth = width;
    recompute();
}

int DeskFloorSheetModel::sortIndex() const
{
    if (!m_sheet || !m_sheet->state().sort)
        return -1;
    for (int column = 0; column < 8; ++column) {
        if (deskfloor::sortFieldOf(column) == int(m_sheet->state().sort->field))
            return column;
    }
    return -1;
}

// False both for a descending sort and for none; sortIndex() tells them apart with -1.
bool DeskFloorSheetModel::sortAscending() const
{
    return m_sheet && m_sheet->state().sort && !m_sheet->state().sort->descending;
}

void DeskFloorSheetModel::apply()
{
    // The order is buyer, date, seller. All three are strings, so a swap would compile unnoticed.
    if (canApply())
        m_sheet->applyFilters(pendingBuyer(), pendingDate(), pendingSeller());
}

// The pending fields are cleared before the refresh, so whatever it triggers at once already reads
// them blank. The generation rises even when they were blank before, so each reset can be noticed.
void DeskFloorSheetModel::reset()
{
    m_buyerText.clear();
    m_sellerText.clear();
    m_pendingDay.clear();
    ++m_generation;
    if (m_sheet)
        m_sheet->refresh();
    Q_EMIT changed();
}

// The current sort comes from the notifier and not from a copy here, so the header's mark and the
// next tap work from the same value.
void DeskFloorSheetModel::tapColumn(int column)
{
    if (!m_sheet)
        return;
    if (const std::optional<FloorSheetSort> sort = deskfloor::headerTap(m_sheet->state().sort, column))
        m_sheet->setSort(int(sort->field), sort->descending);
}

void DeskFloorSheetModel::previousPage()
{
    if (canPrevious())
        m_sheet->previousPage();
}

void DeskFloorSheetModel::nextPage()
{
    if (canNext())
        m_sheet->nextPage();
}

} // namespace tessaron

#include "moc_deskfloorsheet.cpp"
