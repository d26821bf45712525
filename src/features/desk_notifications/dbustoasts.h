#pragma once

#include "features/desk_notifications/systemtoasts.h"

#include <QHash>
#include <QObject>

#include <optional>

namespace tessaron {

// Toasts through the freedesktop notification service on the session bus.
// A toast of the same notification replaces the one still on screen.
class DBusToasts final : public QObject, public SystemToasts {
    Q_OBJECT
public:
    explicit DBusToasts(QObject *parent = nullptr);

    bool supported() const override { return true; }
    QCoro::Task<bool> ensurePermission() override;
    void show(const AppNotification &notification) override;
    void setClickHandler(ClickHandler handler) override { m_onClick = std::move(handler); }

private slots:
    void onActionInvoked(uint serverId, const QString &action);
    void onClosed(uint serverId, uint reason);

private:
    bool initialise();

    std::optional<bool> m_ready;
    ClickHandler m_onClick;
    QHash<uint, QString> m_payloads; // the service's ids of toasts on screen
    QHash<std::uint32_t, uint> m_shown; // toast id -> the service's id
};

} // namespace tessaron
