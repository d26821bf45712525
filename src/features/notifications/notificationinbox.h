#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/desk_notifications/appnotification.h"
#include "features/desk_notifications/paginatednotifications.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tessaron {

class BoxStore;
class Clock;
class ComputedSignal;

// One notification as the inbox shows it, in either layout.
struct NotificationRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString titleHtml MEMBER titleHtml)
    Q_PROPERTY(QString bodyHtml MEMBER bodyHtml)
    Q_PROPERTY(QString deskTitle MEMBER deskTitle)
    Q_PROPERTY(QString deskBody MEMBER deskBody)
    Q_PROPERTY(QString day MEMBER day)
    Q_PROPERTY(QString deskDay MEMBER deskDay)
    Q_PROPERTY(bool lastOfDay MEMBER lastOfDay)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString deskTime MEMBER deskTime)
    Q_PROPERTY(QString dateTime MEMBER dateTime)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString deskIcon MEMBER deskIcon)
    Q_PROPERTY(QString deskColor MEMBER deskColor)
    Q_PROPERTY(QString deskType MEMBER deskType)
    Q_PROPERTY(QString actionLabel MEMBER actionLabel)
    Q_PROPERTY(QString linkLabel MEMBER linkLabel)
    Q_PROPERTY(QString linkHref MEMBER linkHref)
    Q_PROPERTY(QString symbol MEMBER symbol)
public:
    QString id;
    QString type;
    QString title; // as sent: plain text
    QString body;
    QString titleHtml; // rich text with links, every server text escaped
    QString bodyHtml;
    QString deskTitle; // tool keys as titles
    QString deskBody; // the same, white space collapsed
    QString day; // "Today", "Yesterday", "Dec 05, 2026"
    QString deskDay; // the same group in the desktop's dates: "Today", "Yesterday", "Sat, Dec 5"
    bool lastOfDay = false;
    QString time; // "09:05 AM", Nepal time
    QString deskTime; // "9:05 AM"
    QString dateTime; // the desktop's date and time
    QString icon;
    QString color; // "#RRGGBB" or a palette role
    QString deskIcon;
    QString deskColor;
    QString deskType;
    QString actionLabel; // empty: no target
    QString linkLabel; // the primary link's action, for a notification without a target
    QString linkHref;
    QString symbol; // the stock the desktop's quote strip shows
    bool operator==(const NotificationRow &) const = default;
};

// The day header of a notification: "Today", "Yesterday" or "MMM dd, yyyy",
// by Nepal's calendar whatever the machine's zone.
QString notificationDayLabel(const QDateTime &createdAt, const QDateTime &now);

// The inbox page's own state, shared by both layouts: the filter, the rows
// of the loaded list under it, the counts, and opening a notification or a
// link. Navigation is asked for through signals; the page owns the router.
class NotificationInbox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from NotificationInboxWatch")
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(QVariantList filters READ filters NOTIFY filtersChanged)
    Q_PROPERTY(QString filterLabel READ filterLabel NOTIFY filterChanged)
    Q_PROPERTY(bool caughtUp READ caughtUp NOTIFY rowsChanged)
    Q_PROPERTY(tessaron::PaginatedNotifications *list READ list CONSTANT)
public:
    using ListedSymbols = std::function<QSet<QString>()>;

    NotificationInbox(PaginatedNotifications &list, ListedSymbols symbols, ComputedSignal *symbolsChanged,
        std::function<QString()> portfolioPath, Clock &clock, QObject *parent = nullptr);

    int filter() const { return m_filter; }
    void setFilter(int filter);
    GadgetListModel *rows() { return &m_rows; }
    const QList<NotificationRow> &rowList() const { return m_rows.rows(); }
    QVariantList filters() const { return m_filters; }
    QString filterLabel() const;
    // The list is at its end and holds at least a page.
    bool caughtUp() const;
    PaginatedNotifications *list() { return &m_list; }

    // The row of an id as a map, empty when it is not shown.
    Q_INVOKABLE QVariantMap row(const QString &id) const;
    Q_INVOKABLE int indexOf(const QString &id) const;
    // Opens the notification as the type table says.
    Q_INVOKABLE void open(const QString &id);
    // Opens a rich text's link ("symbol:" or "feature:").
    Q_INVOKABLE void openLink(const QString &href);
    // The texts of a detail sheet and its action, for any notification shown.
    Q_INVOKABLE QVariantMap sheet(const QString &id) const;

Q_SIGNALS:
    void filterChanged();
    void rowsChanged();
    void filtersChanged(); // a count changed
    void pushRequested(const QString &location);
    void pushPageRequested(const QString &page);
    void detailRequested(const QString &id);
    // A "news" notification's item, from its data, body and title.
    void newsRequested(const QVariantMap &data, const QString &body, const QString &title);
    // A "news_digest" notification's recap, from its body and time.
    void newsRecapRequested(const QString &body, const QDateTime &createdAt);

private:
    enum class Rows { diffed, anew };
    void rebuild(Rows rows = Rows::diffed);
    const AppNotification *find(const QString &id) const;

    PaginatedNotifications &m_list;
    ListedSymbols m_symbols;
    std::function<QString()> m_portfolioPath;
    Clock &m_clock;
    int m_filter = 0;
    QVariantList m_filters;
    GadgetList<NotificationRow> m_rows {&NotificationRow::id};
};

extern const Provider<NotificationInbox> notificationInboxProvider;

// QML: NotificationInboxWatch { id: inbox } gives inbox.value.
class NotificationInboxWatch : public ProviderWatchOf<NotificationInbox> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::NotificationInbox *value READ value NOTIFY valueChanged)
public:
    explicit NotificationInboxWatch(QObject *parent = nullptr) : ProviderWatchOf(notificationInboxProvider, parent) { }
};

} // namespace tessaron
