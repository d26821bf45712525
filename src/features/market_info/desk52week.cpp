/*
 * Builds the 52-week high and low table: view tabs with counts, rows, column choice, title, date
 * and sector options. After subscribe() has taken its providers, recompute() derives everything
 * from the current response, the live prices and the user's choices, then emits changed once. The
 * setters store a choice and call recompute(), which does nothing until the list is subscribed.
 * The functions in desk52week hold the filtering and layout rules and keep no state.
 */
#include "features/market_info/desk52week.h"

#include "core/di/clockprovider.h"
#include "core/time/markettime.h"
#include "features/desk_market/deskstockcolumns.h"
#include "features/scanner_kit/deskscanprices.h"
#include "kits/desk/deskformat.h"
#include "market/notifiers/sectorfilter.h"
#include "market/notifiers/stocklistproviders.h"
#include "market/notifiers/stockproviders.h"

#include <qcoroqmltask.h>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// A missing, infinite or not-a-number value becomes an invalid QVariant, which QML sees as
// undefined. A 0 is kept: a stock exactly at its high is 0 % away from it.
QVariant valueOf(const std::optional<double> &value)
{
    return value && std::isfinite(*value) ? QVariant(*value) : QVariant();
}

// Prices of 0 show as none.
QVariant priceOf(const std::optional<double> &value)
{
    return value && std::isfinite(*value) && *value != 0 ? QVariant(*value) : QVariant();
}

constexpr Nepse52WeekTab tabs[] {Nepse52WeekTab::all, Nepse52WeekTab::nearHigh, Nepse52WeekTab::nearLow,
    Nepse52WeekTab::highEqualsLtp, Nepse52WeekTab::lowEqualsLtp};

} // namespace

Desk52WeekRow Desk52WeekRow::of(const Nepse52WeekEntry &entry)
{
    Desk52WeekRow row;
    row.symbol = entry.symbol;
    row.companyName = entry.companyName;
    row.ltp = priceOf(entry.ltp);
    row.high = priceOf(entry.fiftyTwoWeekHigh);
    row.low = priceOf(entry.fiftyTwoWeekLow);
    row.fromHigh = valueOf(entry.pctFromHigh);
    row.fromLow = valueOf(entry.pctFromLow);
    row.rangePosition
        = valueOf(deskRangePosition(entry.fiftyTwoWeekLow, entry.fiftyTwoWeekHigh, entry.ltp.value_or(0)));
    // The flags use the same test as the tabs, so a marked row is also listed under the matching
    // tab.
    row.nearHigh = inTab(entry, Nepse52WeekTab::nearHigh);
    row.nearLow = inTab(entry, Nepse52WeekTab::nearLow);
    return row;
}

namespace desk52week {

// Chooses columns for a table width, where b is the width the fixed columns take. Each optional
// column is added only if 150 remains beside it, in the order from high, from low, range. Width
// 700 gives x = 672, which leaves 336, 252 and 152, so all three appear. Width 600 gives x = 572,
// where the range column would leave only 52 and is dropped.
Columns columns(double width)
{
    Columns result;
    const double x = width - 28;
    double b = 252;
    if (x - b - 84 >= 150) {
        result.fromHigh = true;
        b = 336;
    }
    if (x - b - 84 >= 150) {
        result.fromLow = true;
        b += 84;
    }
    if (x - b - 100 >= 150) {
        result.range = true;
        b += 100;
    }
    // Spare width above 380 goes into the fixed columns: width 1028 gives x = 1000 and b = 520, so
    // the scale is 620 / 520, about 1.19. From width 1344 on the cap of 1.8 applies and the rest
    // stays with the flexible part.
    if (x - b > 380)
        result.scale = std::min((x - 380) / b, 1.8);
    result.wide = x - b * result.scale >= 170;
    return result;
}

QString label(Nepse52WeekTab tab)
{
    switch (tab) {
    case Nepse52WeekTab::all: return QStringLiteral("All stocks");
    case Nepse52WeekTab::nearHigh: return QStringLiteral("Near 52W high");
    case Nepse52WeekTab::nearLow: return QStringLiteral("Near 52W low");
    case Nepse52WeekTab::highEqualsLtp: return QStringLiteral("At 52W high");
    case Nepse52WeekTab::lowEqualsLtp: return QStringLiteral("At 52W low");
    }
    return {};
}

QString headline(Nepse52WeekTab tab, int count)
{
    // Indexed by the tab's number, so the order must follow the enumerators. A count of 1 near the
    // high reads "1 stock near 52W high".
    static const char *const endings[] {"", " near 52W high", " near 52W low", " at 52W high", " at 52W low"};
    return QString::number(count) + (count == 1 ? QStringLiteral(" stock") : QStringLiteral(" stocks"))
        + QString::fromLatin1(endings[int(tab)]);
}

// Works on its own copy of the response, so the notifier's data stays as delivered. Entries
// without a live price keep the price they came with.
Nepse52WeekResponse atLivePrices(Nepse52WeekResponse response, const QHash<QString, double> &ltps)
{
    for (Nepse52WeekEntry &entry : response.entries) {
        if (const std::optional<double> live = deskScanLivePrice(ltps, entry.symbol))
            entry.ltp = live;
    }
    return response;
}

QList<Nepse52WeekEntry> rows(const Nepse52WeekResponse &response, Nepse52WeekTab tab, const QString &sector,
    const QHash<QString, QString> &sectors)
{
    QList<Nepse52WeekEntry> kept;
    for (const Nepse52WeekEntry &entry : response.entries) {
        if (!inTab(entry, tab))
            continue;
        if (!sector.isEmpty()) {
            // The map is looked up by upper-case symbol. With a sector chosen, a stock whose
            // sector is unknown is left out; without one it stays.
            const auto found = sectors.constFind(entry.symbol.toUpper());
            if (found == sectors.constEnd() || *found != sector)
                continue;
        }
        kept.append(entry);
    }
    return kept;
}

} // namespace desk52week

Desk52WeekModel::Desk52WeekModel(QObject *parent) : MarketPageSource(parent) { }

Desk52WeekModel::~Desk52WeekModel() = default;

void Desk52WeekModel::setView(int view)
{
    // Out-of-range numbers go to the nearest tab: -1 to 0 and 7 to 4.
    const auto chosen = Nepse52WeekTab(std::clamp(view, 0, 4));
    if (chosen == m_view)
        return;
    m_view = chosen;
    recompute();
}

void Desk52WeekModel::setSector(const QString &sector)
{
    // The "all" entry of the selector is stored as an empty sector, which rows() takes as no
    // filter. Choosing it when nothing is filtered is therefore no change.
    const QString chosen = sector == QLatin1String(SectorFilter::All) ? QString() : sector;
    if (chosen == m_sector)
        return;
    m_sector = chosen;
    recompute();
}

void Desk52WeekModel::setTableWidth(double width)
{
    if (m_tableWidth == width)
        return;
    m_tableWidth = width;
    recompute();
}

// The members hold the subscriptions that recompute() reads. All four are taken before the first
// follow(), because recompute() checks only m_list and then uses the others without a test.
void Desk52WeekModel::subscribe(ProviderContainer &container)
{
    m_list = container.subscribe(nepse52WeekProvider);
    m_stocks = container.subscribe(stockProvider);
    m_symbolSectors = container.subscribe(symbolSectorsProvider);
    m_availableSectors = container.subscribe(availableSectorsProvider);
    follow(m_list.get(), &StateNotifier::stateChanged);
    follow(m_stocks.get(), &StateNotifier::stateChanged);
    follow(m_symbolSectors.get(), &ComputedSignal::changed);
    follow(m_availableSectors.get(), &ComputedSignal::changed);
}

void Desk52WeekModel::recompute()
{
    // The setters may run before subscribe(); their choice is stored and used by a later
    // recompute().
    if (!m_list)
        return;
    // Live prices go in before any filtering, so tab counts, rows and title all rest on the same
    // prices.
    const std::optional<Nepse52WeekResponse> response = m_list->response()
        ? std::optional(desk52week::atLivePrices(*m_list->response(), deskScanLtps(m_stocks->stocks())))
        : std::nullopt;
    // A response in hand wins over everything else, so a failed or running reload keeps the table
    // on show. Without one, "error" needs a finished load with a message; all else is "loading".
    m_status = response                                    ? QStringLiteral("success")
        : !m_list->loading() && !m_list->error().isEmpty() ? QStringLiteral("error")
                                                           : QStringLiteral("loading");
    m_columns = desk52week::columns(m_tableWidth);
    const QHash<QString, QString> sectors = m_symbolSectors->value();

    QList<Desk52WeekRow> rows;
    m_views.clear();
    for (Nepse52WeekTab tab : tabs) {
        QVariantMap option {{QStringLiteral("value"), int(tab)}, {QStringLiteral("label"), desk52week::label(tab)},
            {QStringLiteral("tone"),
                tab == Nepse52WeekTab::all ? QString()
                    : tab == Nepse52WeekTab::nearHigh || tab == Nepse52WeekTab::highEqualsLtp
                    ? QStringLiteral("gain")
                    : QStringLiteral("loss")}};
        if (response) {
            // Every tab is filtered by the chosen sector to get its count, but table rows are
            // built for the current view only. Before a response arrives the options carry no
            // count.
            const QList<Nepse52WeekEntry> shown = desk52week::rows(*response, tab, m_sector, sectors);
            option.insert(QStringLiteral("count"), int(shown.size()));
            if (tab == m_view) {
                for (const Nepse52WeekEntry &entry : shown)
                    rows.append(Desk52WeekRow::of(entry));
            }
        }
        m_views.append(option);
    }
    m_title = response ? desk52week::headline(m_view, int(rows.size())) : desk52week::label(m_view);
    m_caption = m_sector.isEmpty() ? QString() : deskSectorName(m_sector);
    m_asOf.clear();
    if (response) {
        // A date that dayLabel() cannot turn into a label falls back to DeskFormat with the
        // current time; an empty date leaves the text blank.
        if (const std::optional<QString> day = MarketTime::dayLabel(response->asOfDate))
            m_asOf = *day;
        else if (!response->asOfDate.isEmpty())
            m_asOf = DeskFormat::dataDate(response->asOfDate, container()->read(clockProvider)->now());
    }
    m_sectors.clear();
    for (const QString &name : m_availableSectors->value()) {
        const bool all = name == QLatin1String(SectorFilter::All);
        m_sectors.append(QVariantMap {{QStringLiteral("value"), name},
            {QStringLiteral("label"), all ? QStringLiteral("All sectors") : deskSectorName(name)}});
    }
    // Another view's or sector's rows are a new list: a diff would keep a
    // view's survivors where they stood, below an emptied top. Live prices and
    // a reload under the same choice are diffed, so the view stays in place.
    auto shownFor = std::make_pair(m_view, m_sector);
    if (m_rowsFor == shownFor) {
        m_rows.setRows(std::move(rows));
    } else {
        m_rowsFor = std::move(shownFor);
        m_rows.resetRows(std::move(rows));
    }
    Q_EMIT changed();
}

QCoro::QmlTask Desk52WeekModel::refresh()
{
    // Before subscribe() there is no list to reload, so the returned task wraps an empty action.
    if (m_list)
        return m_list->refresh();
    return refreshing([](ProviderContainer &) {});
}

} // namespace tessaron

#include "moc_desk52week.cpp"
