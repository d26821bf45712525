/*
 * Turns the loaded notifications into display rows grouped by Nepal day, and turns taps on them
 * into navigation signals. A change in the list, in the listed symbols or in the filter leads to
 * rebuild, which filters, formats each notification with rowOf, groups the rows and refreshes the
 * filter counts. Lookups take two paths: row and indexOf search the rows on show, while sheet and
 * open go back to the loaded list through find. The provider at the end ties the inbox to the
 * objects it holds by reference and keeps them alive for it.
 */
#include "features/notifications/notificationinbox.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/routers/typedroutes.h"
#include "core/storage/storageproviders.h"
#include "core/time/markettime.h"
#include "features/desk_notifications/notificationlinks.h"
#include "features/desk_notifications/notificationtypes.h"
#include "features/portfolio_switch/portfoliostylestore.h"
#include "features/services/featurelinks.h"
#include "kits/desk/deskformat.h"
#include "market/notifiers/computedvalue.h"
#include "market/notifiers/stocklistproviders.h"

#include <QJsonValue>
#include <QLocale>
#include <QMetaProperty>
#include <QUrl>

namespace tessaron {

namespace {

const QString linkGreen = QStringLiteral("#009E72");

// The fixed English locale keeps month names from following the machine's language: "Dec 05,
// 2026".
QString dayOf(const QDateTime &instant)
{
    return QLocale(QLocale::English).toString(MarketTime::toNepal(instant).date(), QStringLiteral("MMM dd, yyyy"));
}

// Copies the properties by reflection, so a field reaches QML under its Q_PROPERTY name and a
// newly declared one needs no change here.
QVariantMap mapOf(const NotificationRow &row)
{
    QVariantMap map;
    const QMetaObject &meta = NotificationRow::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        map.insert(QString::fromLatin1(meta.property(i).name()), meta.property(i).readOnGadget(&row));
    return map;
}

// Fills what depends on this notification alone; day, deskDay and lastOfDay stay unset, since they
// belong to the grouping in rebuild.
NotificationRow rowOf(const AppNotification &n, const QSet<QString> &listed, const QDateTime &now)
{
    NotificationRow row;
    row.id = n.id;
    row.type = n.type;
    row.title = n.title;
    row.body = n.body;
    row.titleHtml = linkedNotificationHtml(n.title, n.data, listed, linkGreen);
    row.bodyHtml = linkedNotificationHtml(n.body, n.data, listed, linkGreen);
    row.deskTitle = FeatureLinks::humanize(n.title);
    row.deskBody = FeatureLinks::humanize(n.body).simplified();
    const QDateTime nepal = MarketTime::toNepal(n.createdAt);
    const QLocale english(QLocale::English);
    row.time = english.toString(nepal.time(), QStringLiteral("hh:mm AP"));
    row.deskTime = DeskFormat::time(n.createdAt);
    row.dateTime = DeskFormat::dateTime(n.createdAt, now);
    row.icon = mobileTypeIcon(n.type);
    row.color = mobileTypeColor(n.type);
    row.deskIcon = deskTypeIcon(n.type);
    row.deskColor = deskTypeColor(n.type);
    row.deskType = deskTypeLabel(n.type);
    const std::optional<QString> action = deskActionLabel(n);
    row.actionLabel = action.value_or(QString());
    // A link is looked for only when there is no action label, so a row does not carry both.
    if (!action) {
        if (const auto link = deskSheetLink(n, listed)) {
            row.linkLabel = linkActionLabel(*link);
            row.linkHref = linkHref(*link);
            if (const auto *symbol = std::get_if<SymbolLink>(&*link))
                row.symbol = symbol->symbol;
        }
    }
    // Comes after the link so that a symbol in the data wins over the link's: " nabil " becomes
    // "NABIL". A blank or non-text one leaves the link's in place.
    const QJsonValue symbol = n.data.value(QLatin1String("symbol"));
    if (symbol.isString() && !symbol.toString().trimmed().isEmpty())
        row.symbol = symbol.toString().trimmed().toUpper();
    return row;
}

} // namespace

// Both instants are moved to Nepal time (UTC+5:45) before their dates are compared. Created at
// 18:20 UTC on 4 December, a notification falls at 00:05 on the 5th, so at 04:00 UTC on the 5th it
// is "Today". A date after today gets the plain date.
QString notificationDayLabel(const QDateTime &createdAt, const QDateTime &now)
{
    const QDate today = MarketTime::toNepal(now).date();
    const QDate day = MarketTime::toNepal(createdAt).date();
    if (day == today)
        return QStringLiteral("Today");
    if (day == today.addDays(-1))
        return QStringLiteral("Yesterday");
    return dayOf(createdAt);
}

NotificationInbox::NotificationInbox(PaginatedNotifications &list, ListedSymbols symbols,
    ComputedSignal *symbolsChanged, std::function<QString()> portfolioPath, Clock &clock, QObject *parent)
    : QObject(parent),
      m_list(list),
      m_symbols(std::move(symbols)),
      m_portfolioPath(std::move(portfolioPath)),
      m_clock(clock)
{
    connect(&m_list, &PaginatedNotifications::stateChanged, this, [this] { rebuild(); });
    if (symbolsChanged)
        connect(symbolsChanged, &ComputedSignal::changed, this, [this] { rebuild(); });
    // The signals report only later changes, so the first rows are built here.
    rebuild();
}

void NotificationInbox::setFilter(int filter)
{
    // Keeps m_filter a valid index into notificationFilters, which filterLabel and rebuild use
    // without a check of their own.
    if (filter < 0 || filter >= int(std::size(notificationFilters)) || filter == m_filter)
        return;
    m_filter = filter;
    // Sent before the rebuild, so a directly connected handler still sees the previous filter's
    // rows; rowsChanged tells when the new ones are in.
    Q_EMIT filterChanged();
    rebuild(Rows::anew);
}

QString NotificationInbox::filterLabel() const
{
    return notificationFilterLabel(notificationFilters[m_filter]);
}

namespace {

// Counts run over the whole list passed in, not the filtered rows, so they stay the same when the
// filter changes. "value" is the index that setFilter takes.
QVariantList filtersOf(const QList<AppNotification> &all)
{
    QVariantList out;
    for (int i = 0; i < int(std::size(notificationFilters)); ++i) {
        const NotificationFilter filter = notificationFilters[i];
        const auto count = std::count_if(
            all.cbegin(), all.cend(), [filter](const AppNotification &n) { return notificationInFilter(n, filter); });
        out.append(
            QVariantMap {{QStringLiteral("value"), i}, {QStringLiteral("label"), notificationFilterLabel(filter)},
                {QStringLiteral("icon"), notificationFilterIcon(filter)}, {QStringLiteral("count"), int(count)}});
    }
    return out;
}

} // namespace

bool NotificationInbox::caughtUp() const
{
    return !m_list.hasMore() && m_list.count() >= PaginatedNotifications::PageSize;
}

void NotificationInbox::rebuild(Rows anew)
{
    const QSet<QString> listed = m_symbols ? m_symbols() : QSet<QString>();
    const QDateTime now = m_clock.now();
    QList<NotificationRow> rows;
    const QList<AppNotification> shown = applyNotificationFilter(m_list.notifications(), notificationFilters[m_filter]);
    // Groups keep the order of their first notification; rows keep list order.
    QList<QString> days;
    QHash<QString, QList<NotificationRow>> groups;
    for (const AppNotification &n : shown) {
        NotificationRow row = rowOf(n, listed, now);
        row.day = notificationDayLabel(n.createdAt, now);
        // Every row of a group shares its Nepal date, so the desktop's label keeps the groups.
        row.deskDay = row.day == dayOf(n.createdAt) ? DeskFormat::day(n.createdAt, now) : row.day;
        // Grouping is by label, not by neighbours: days met as Today, Yesterday, Today give two
        // groups, with the late Today row added to the first.
        if (!groups.contains(row.day))
            days.append(row.day);
        groups[row.day].append(std::move(row));
    }
    for (const QString &day : std::as_const(days)) {
        QList<NotificationRow> &group = groups[day];
        // A group exists only because a row was appended to it, so last() has a row to mark.
        group.last().lastOfDay = true;
        rows.append(group);
    }
    // Another filter's rows are a new list: a diff would keep a view's
    // survivors where they stood, below an emptied top. Changed rows under
    // the same filter are diffed, so the view stays where it was.
    if (anew == Rows::anew)
        m_rows.resetRows(std::move(rows));
    else
        m_rows.setRows(std::move(rows));
    // Sent even when the rows come out equal, because caughtUp notifies through it and depends on
    // the list's paging as well.
    Q_EMIT rowsChanged();
    QVariantList filters = filtersOf(m_list.notifications());
    if (filters != m_filters) {
        m_filters = std::move(filters);
        Q_EMIT filtersChanged();
    }
}

// Searches what is loaded whatever the filter, so an id the filter hides can still be opened; null
// when the id is not loaded.
const AppNotification *NotificationInbox::find(const QString &id) const
{
    for (const AppNotification &n : m_list.notifications()) {
        if (n.id == id)
            return &n;
    }
    return nullptr;
}

QVariantMap NotificationInbox::row(const QString &id) const
{
    const int at = indexOf(id);
    return at < 0 ? QVariantMap() : mapOf(m_rows.rows().at(at));
}

int NotificationInbox::indexOf(const QString &id) const
{
    const QList<NotificationRow> &rows = m_rows.rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].id == id)
            return i;
    }
    return -1;
}

// Formats the notification afresh instead of reading a shown row, so it works under any filter,
// but the map's day fields stay empty.
QVariantMap NotificationInbox::sheet(const QString &id) const
{
    const AppNotification *n = find(id);
    if (!n)
        return {};
    const QSet<QString> listed = m_symbols ? m_symbols() : QSet<QString>();
    QVariantMap map = mapOf(rowOf(*n, listed, m_clock.now()));
    // The sheet's action is always the primary link, target or not.
    map.insert(QStringLiteral("linkLabel"), QString());
    // rowOf may have filled the link fields with the desktop's choice. Clearing them first keeps
    // that from showing when there is no primary link, and leaves both keys present as empty text.
    map.insert(QStringLiteral("linkHref"), QString());
    if (const auto link = primaryNotificationLink(n->title, n->body, n->data, listed)) {
        map.insert(QStringLiteral("linkLabel"), linkActionLabel(*link));
        map.insert(QStringLiteral("linkHref"), linkHref(*link));
    }
    return map;
}

void NotificationInbox::open(const QString &id)
{
    const AppNotification *n = find(id);
    if (!n)
        return;
    // The callbacks only emit signals or supply the portfolio path; openNotification decides which
    // to use. For a detail just the id is sent, which the receiver can pass to sheet.
    NotificationOpenActions actions;
    actions.push = [this](const QString &location) { Q_EMIT pushRequested(location); };
    actions.portfolioPath = m_portfolioPath;
    actions.showDetail = [this](const AppNotification &notification) { Q_EMIT detailRequested(notification.id); };
    actions.openNews = [this](const AppNotification &notification) {
        Q_EMIT newsRequested(notification.data.toVariantMap(), notification.body, notification.title);
    };
    actions.openNewsRecap = [this](const AppNotification &notification) {
        Q_EMIT newsRecapRequested(notification.body, notification.createdAt);
    };
    openNotification(*n, actions);
}

void NotificationInbox::openLink(const QString &href)
{
    // Splits at the first colon, so later ones stay in the value: "feature:a:b" gives kind
    // "feature" and value "a:b". Percent signs are decoded after the split, so an encoded colon
    // cannot move it.
    const qsizetype colon = href.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    const QString kind = href.left(colon);
    const QString value = QUrl::fromPercentEncoding(href.mid(colon + 1).toLatin1());
    if (kind == QLatin1String("symbol")) {
        if (!value.isEmpty())
            Q_EMIT pushRequested(StockDetailRoute(value).location());
        return;
    }
    if (kind != QLatin1String("feature"))
        return;
    // A key that resolves to no service is ignored, like an unknown kind or an empty symbol.
    const std::optional<ServiceItem> item = FeatureLinks::resolve(value);
    if (!item)
        return;
    switch (item->open) {
    case ServiceOpen::route: Q_EMIT pushRequested(item->location); return;
    case ServiceOpen::portfolio:
        // The path is asked for at the moment of the tap, so it follows the store's current value.
        if (m_portfolioPath)
            Q_EMIT pushRequested(m_portfolioPath());
        return;
    case ServiceOpen::plainPage: Q_EMIT pushPageRequested(item->page); return;
    }
}

const Provider<NotificationInbox> notificationInboxProvider {
    "notificationInboxProvider", [](Ref &ref) {
        auto list = ref.watch(paginatedNotificationsProvider);
        auto symbols = ref.watch(listedSymbolsProvider);
        auto store = ref.watch(boxStoreProvider);
        auto clock = ref.watch(clockProvider);
        auto inbox = std::make_shared<NotificationInbox>(
            *list, [symbols] { return symbols->value(); }, symbols.get(),
            [store] { return currentPortfolioPath(*store); }, *clock);
        // The inbox keeps plain references to the list and the clock, so it must go first. The
        // deleter ignores its argument and resets the inner pointer that really owns the inbox,
        // while its other captures still hold what the inbox refers to. Without the reset, the
        // order in which the captures are destroyed would not be guaranteed.
        return std::shared_ptr<NotificationInbox>(
            inbox.get(), [inbox, list, symbols, store, clock](NotificationInbox *) mutable { inbox.reset(); });
    }};

} // namespace tessaron

#include "moc_notificationinbox.cpp"
