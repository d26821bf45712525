#pragma once

#include "features/desk_notifications/appnotification.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace tessaron {

// The one table that turns a notification's type and data into behaviour:
// its inbox filter, what opening it does, its labels, icons and colours.
// Types are compared exactly.
enum class NotificationFilter { all, market, levelAlert, ipo, bulk, premium };

inline constexpr NotificationFilter notificationFilters[] {NotificationFilter::all, NotificationFilter::market,
    NotificationFilter::levelAlert, NotificationFilter::ipo, NotificationFilter::bulk, NotificationFilter::premium};

QString notificationFilterLabel(NotificationFilter filter);
// The icon name (the bundled icon set) of the filter's chip, option and entry.
QString notificationFilterIcon(NotificationFilter filter);
// Notifications about the editorial research content.
bool isResearchContentType(const QString &type);
// A notification belongs to All and at most one other filter.
bool notificationInFilter(const AppNotification &notification, NotificationFilter filter);
// The members of the filter, order kept.
QList<AppNotification> applyNotificationFilter(const QList<AppNotification> &list, NotificationFilter filter);

// What opening a notification does.
struct NotificationTarget {
    enum Kind {
        nothing, // a stock notification without a symbol
        detailSheet, // the notification in full
        news, // the news item of its data
        newsRecap, // the recap of top stories from its body and time
        stock, // the stock page of `value`, as stored (not trimmed)
        location, // `value`, a router location
        portfolio, // the portfolio page the user chose, read when opened
    };
    Kind kind = nothing;
    QString value;
    bool operator==(const NotificationTarget &) const = default;
};
NotificationTarget notificationTarget(const AppNotification &notification);
// The desktop's action label; a notification has a target exactly when it has one.
std::optional<QString> deskActionLabel(const AppNotification &notification);

// The desktop columns.
QString deskTypeLabel(const QString &type);
QString deskTypeIcon(const QString &type);
// A colour "#RRGGBB", or a palette role: "amber" (the desk palette's accent),
// "textSecondary", "gain".
QString deskTypeColor(const QString &type);
// The mobile columns.
QString mobileTypeIcon(const QString &type);
QString mobileTypeColor(const QString &type);

} // namespace tessaron

namespace tessaron {

// How opening a notification reaches the rest of the program. Empty actions
// are skipped.
struct NotificationOpenActions {
    std::function<void(const QString &location)> push;
    // The portfolio page's path at the moment of opening.
    std::function<QString()> portfolioPath;
    // The notification in full (its detail sheet, or the inbox's pane).
    std::function<void(const AppNotification &)> showDetail;
    // The news reader and the recap of top stories; until they exist a news
    // notification shows in full.
    std::function<void(const AppNotification &)> openNews;
    std::function<void(const AppNotification &)> openNewsRecap;
};

// The inbox's tap: what the table says, through the actions.
void openNotification(const AppNotification &notification, const NotificationOpenActions &actions);
// A toast or banner click: false, doing nothing, without an action label;
// otherwise opens the notification and is true.
bool deskOpenNotificationTarget(const AppNotification &notification, const NotificationOpenActions &actions);

} // namespace tessaron
