/*
 * Presents the host's banners as a flat list model. The host owns the banners; the model keeps
 * only their serials in row order and looks up the rest at each read. User actions go to the host,
 * and sync turns the difference between its list and the serials into row removals, insertions and
 * a refresh.
 */
#include "features/desk_notifications/deskbannerlist.h"

#include "core/base/clock.h"
#include "core/time/markettime.h"
#include "features/desk_notifications/desknotificationhost.h"
#include "features/desk_notifications/notificationtext.h"
#include "kits/desk/deskformat.h"

#include <algorithm>

namespace tessaron {

QString deskBannerTime(const QDateTime &createdAt, const QDateTime &now)
{
    const qint64 seconds = createdAt.secsTo(now);
    // A creation time ahead of the clock gives negative seconds and also reads "now". Whole
    // minutes are cut off, not rounded: 119 seconds is "1m ago".
    if (seconds < 60)
        return QStringLiteral("now");
    if (seconds < 3600)
        return QString::number(seconds / 60) + QStringLiteral("m ago");
    // The day of the clock text shown, Nepal's, not the device's.
    if (MarketTime::toNepal(createdAt).date() == MarketTime::toNepal(now).date())
        return DeskFormat::time(createdAt);
    return DeskFormat::date(createdAt, now);
}

DeskBannerList::DeskBannerList(Clock &clock, DeskNotificationHost &host, QObject *parent)
    : QAbstractListModel(parent), m_clock(clock), m_host(host)
{
    connect(&m_host, &DeskNotificationHost::bannersChanged, this, &DeskBannerList::sync);
    // Takes in the banners the host already had before the signal was connected.
    sync();
}

int DeskBannerList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_serials.size());
}

QVariant DeskBannerList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Looked up by serial: while sync() works through a change, rows and the
    // host's list do not line up.
    const quint64 serial = m_serials.at(index.row());
    const auto &banners = m_host.banners();
    const auto it
        = std::find_if(banners.cbegin(), banners.cend(), [serial](const auto &b) { return b.serial == serial; });
    // The host may have dropped a banner whose row is not removed yet; such a row reads as empty.
    if (it == banners.cend())
        return {};
    const DeskNotificationHost::Banner &banner = *it;
    switch (role) {
    case NotificationIdRole: return banner.notification.id;
    case TitleRole: return plainNotificationText(banner.notification.title);
    case BodyRole: return plainNotificationText(banner.notification.body);
    // Worked out at each read, so the text ages only when the view asks again, as after the
    // dataChanged in sync.
    case TimeRole: return deskBannerTime(banner.notification.createdAt, m_clock.now());
    case HoveredRole: return banner.hovered;
    case DismissingRole: return banner.dismissing;
    default: return {};
    }
}

QHash<int, QByteArray> DeskBannerList::roleNames() const
{
    return {{NotificationIdRole, "notificationId"}, {TitleRole, "title"}, {BodyRole, "body"}, {TimeRole, "time"},
        {HoveredRole, "hovered"}, {DismissingRole, "dismissing"}};
}

void DeskBannerList::hover(const QString &id, bool entered)
{
    m_host.hover(id, entered);
    // Refreshes the rows here so that the new hovered flag shows without relying on
    // bannersChanged.
    sync();
}

void DeskBannerList::click(const QString &id)
{
    m_host.click(id);
}

void DeskBannerList::close(const QString &id)
{
    m_host.close(id);
}

// The host only adds banners on top and removes them, keeping the order of the
// rest: removals first, then insertions, then every row may have changed.
void DeskBannerList::sync()
{
    QList<quint64> wanted;
    for (const DeskNotificationHost::Banner &banner : m_host.banners())
        wanted.append(banner.serial);
    // Runs from the bottom so that a removal does not shift the rows still to be checked.
    for (qsizetype row = m_serials.size() - 1; row >= 0; --row) {
        if (!wanted.contains(m_serials.at(row))) {
            beginRemoveRows({}, int(row), int(row));
            m_serials.removeAt(row);
            endRemoveRows();
        }
    }
    for (qsizetype row = 0; row < wanted.size(); ++row) {
        // With serials 3, 2 and wanted 4, 3, 2, row 0 differs and 4 is inserted there; rows 1 and
        // 2 then match. This works only while the remaining rows keep their relative order.
        if (row >= m_serials.size() || m_serials.at(row) != wanted.at(row)) {
            beginInsertRows({}, int(row), int(row));
            m_serials.insert(row, wanted.at(row));
            endInsertRows();
        }
    }
    // An empty list has no first or last index to report. No roles are named, so views reread them
    // all, including the time text.
    if (!m_serials.isEmpty())
        emit dataChanged(index(0), index(int(m_serials.size()) - 1));
}

} // namespace tessaron

#include "moc_deskbannerlist.cpp"
