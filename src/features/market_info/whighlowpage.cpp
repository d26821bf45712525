/*
 * Builds the phone page's five 52-week tables as plain texts, together with their headers, sort
 * types and sector pills. The model subscribes to the 52-week list, the sector of each symbol and
 * the available sectors. Any change to these or to the chosen sector leads to recompute(), which
 * rebuilds the tables for all tabs at once, so switching tabs needs no new work here. A tab's
 * number in QML is its enumerator's value, and labels, headers, cells and tables all keep to that
 * order.
 */
#include "features/market_info/whighlowpage.h"

#include "core/base/fixeddecimals.h"
#include "features/market_info/desk52week.h"
#include "kits/desk/deskformat.h"
#include "kits/interface/tablesort.h"
#include "market/notifiers/sectorfilter.h"
#include "market/notifiers/stocklistproviders.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// recompute() appends one table per element, so this order must stay that of the enum for
// tables[tab] to fit the tab.
constexpr Nepse52WeekTab allTabs[] {Nepse52WeekTab::all, Nepse52WeekTab::nearHigh, Nepse52WeekTab::nearLow,
    Nepse52WeekTab::highEqualsLtp, Nepse52WeekTab::lowEqualsLtp};

Nepse52WeekTab tabAt(int tab)
{
    // Numbers from QML are clamped before the cast: -1 gives the first tab and 9 the last. The
    // upper bound must grow with the enum.
    return Nepse52WeekTab(std::clamp(tab, 0, 4));
}

QVariantMap sortable(int column, SortType type)
{
    return {{QStringLiteral("columnIndex"), column}, {QStringLiteral("type"), int(type)}};
}

} // namespace

namespace whighlow {

QStringList tabLabels()
{
    return {"All", "Near High", "Near Low", "High = LTP", "Low = LTP"};
}

// Column order and count must match cells() for the same tab, and sortableColumns() takes its
// count from here.
QStringList headers(Nepse52WeekTab tab)
{
    switch (tab) {
    case Nepse52WeekTab::all: return {"SYM", "52W HIGH", "LTP", "52W LOW"};
    case Nepse52WeekTab::nearHigh: return {"SYM", "52W HIGH", "LTP", "% From High"};
    case Nepse52WeekTab::nearLow: return {"SYM", "LTP", "52W LOW", "% From Low"};
    case Nepse52WeekTab::highEqualsLtp: return {"SYM", "52W HIGH", "LTP"};
    case Nepse52WeekTab::lowEqualsLtp: return {"SYM", "LTP", "52W LOW"};
    }
    return {};
}

QVariantList sortableColumns(Nepse52WeekTab tab)
{
    QVariantList columns {sortable(0, SortType::string)};
    const int count = int(headers(tab).size());
    // Only the two "near" tabs end in a percent column. Near High has four headers, so columns 1
    // and 2 sort as numbers and 3 as a percentage; High = LTP has three, and both 1 and 2 sort as
    // numbers.
    const bool lastIsPercent = tab == Nepse52WeekTab::nearHigh || tab == Nepse52WeekTab::nearLow;
    for (int column = 1; column < count; ++column)
        columns.append(
            sortable(column, lastIsPercent && column == count - 1 ? SortType::percentage : SortType::numeric));
    return columns;
}

QString number(const std::optional<double> &value)
{
    // NaN and infinite values get the dash too, so they never reach the formatter.
    return value && std::isfinite(*value) ? DeskFormat::price(*value) : QStringLiteral("—");
}

QString percent(const std::optional<double> &value)
{
    return value && std::isfinite(*value) ? fixedDecimals(*value, 2) + QLatin1Char('%') : QStringLiteral("—");
}

QStringList cells(Nepse52WeekTab tab, const Nepse52WeekEntry &entry)
{
    const QString high = number(entry.fiftyTwoWeekHigh);
    const QString ltp = number(entry.ltp);
    const QString low = number(entry.fiftyTwoWeekLow);
    switch (tab) {
    case Nepse52WeekTab::all: return {entry.symbol, high, ltp, low};
    case Nepse52WeekTab::nearHigh: return {entry.symbol, high, ltp, percent(entry.pctFromHigh)};
    case Nepse52WeekTab::nearLow: return {entry.symbol, ltp, low, percent(entry.pctFromLow)};
    case Nepse52WeekTab::highEqualsLtp: return {entry.symbol, high, ltp};
    case Nepse52WeekTab::lowEqualsLtp: return {entry.symbol, ltp, low};
    }
    return {};
}

} // namespace whighlow

WHighLowModel::WHighLowModel(QObject *parent) : MarketPageSource(parent) { }

WHighLowModel::~WHighLowModel() = default;

void WHighLowModel::setSector(const QString &sector)
{
    // "All" is stored as the empty string, so choosing it when no sector is set counts as no
    // change and returns below.
    const QString chosen = sector == QLatin1String(SectorFilter::All) ? QString() : sector;
    if (chosen == m_sector)
        return;
    m_sector = chosen;
    recompute();
}

QStringList WHighLowModel::headersOf(int tab) const
{
    return whighlow::headers(tabAt(tab));
}

QVariantList WHighLowModel::sortableColumnsOf(int tab) const
{
    return whighlow::sortableColumns(tabAt(tab));
}

void WHighLowModel::subscribe(ProviderContainer &container)
{
    // All three are subscribed before any is followed. recompute() tests only m_list and then
    // reads the other two unchecked, so they must be set whenever it is.
    m_list = container.subscribe(nepse52WeekProvider);
    m_symbolSectors = container.subscribe(symbolSectorsProvider);
    m_availableSectors = container.subscribe(availableSectorsProvider);
    follow(m_list.get(), &StateNotifier::stateChanged);
    follow(m_symbolSectors.get(), &ComputedSignal::changed);
    follow(m_availableSectors.get(), &ComputedSignal::changed);
}

void WHighLowModel::recompute()
{
    if (!m_list)
        return;
    const std::optional<Nepse52WeekResponse> &response = m_list->response();
    const bool failed = !m_list->loading() && !m_list->error().isEmpty();
    // Loading hides an earlier error. A list that is neither loading nor failed but has no
    // response yet also reads "loading".
    m_status = m_list->loading() ? QStringLiteral("loading")
        : failed                 ? QStringLiteral("error")
        : response               ? QStringLiteral("success")
                                 : QStringLiteral("loading");
    m_error = failed ? m_list->error() : QString();
    const QStringList available = m_availableSectors->value();
    // "All" alone: no stock list, no pills.
    m_sectors = available.size() > 1 ? available : QStringList();
    // Without a response the tables stay empty, so there are either no tables or one for each tab,
    // some perhaps without rows.
    m_tables.clear();
    if (response) {
        const QHash<QString, QString> sectors = m_symbolSectors->value();
        for (Nepse52WeekTab tab : allTabs) {
            QVariantList rows;
            for (const Nepse52WeekEntry &entry : desk52week::rows(*response, tab, m_sector, sectors))
                rows.append(whighlow::cells(tab, entry));
            // The explicit QVariant keeps each tab's rows together as one element. Appending the
            // bare list would pick the overload that joins lists, and the rows of all tabs would
            // run into one.
            m_tables.append(QVariant(rows));
        }
    }
    Q_EMIT changed();
}

QCoro::QmlTask WHighLowModel::refresh()
{
    if (m_list)
        return m_list->refresh();
    // Before the list is subscribed there is nothing to reload, so the task is given an empty
    // action.
    return refreshing([](ProviderContainer &) {});
}

} // namespace tessaron

#include "moc_whighlowpage.cpp"
