#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class Clock;
class DeskNotificationHost;

// The time label of a banner, elapsed to now: "now" under a minute (also for a
// time in the future), "12m ago" under an hour, the clock time the same day in
// Nepal, else the date.
QString deskBannerTime(const QDateTime &createdAt, const QDateTime &now);

// The host's banners as QML draws them, top first, those leaving included
// (their views slide out). Rows follow the host's changes one by one, so a
// view keeps its delegate, and its animation, for the life of its banner.
class DeskBannerList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The desktop shell makes the banner list of its notification host.")
public:
    enum Role {
        NotificationIdRole = Qt::UserRole + 1,
        TitleRole,
        BodyRole,
        TimeRole,
        HoveredRole,
        DismissingRole,
    };

    DeskBannerList(Clock &clock, DeskNotificationHost &host, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void hover(const QString &id, bool entered);
    Q_INVOKABLE void click(const QString &id);
    Q_INVOKABLE void close(const QString &id);

private:
    void sync();

    Clock &m_clock;
    DeskNotificationHost &m_host;
    QList<quint64> m_serials; // the rows shown, top first
};

} // namespace tessaron
