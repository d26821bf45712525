#pragma once

#include "core/di/providercontainer.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class DeskTray;
class MarketIndexListStream;
class MarketSummaryStream;
class TrayIcon;

// The tray of the run: the icon and the texts last sent to it outlive every
// tray host. Requests from its icon and menu go to the host listening now.
class DeskTrayHub : public QObject {
    Q_OBJECT
public:
    explicit DeskTrayHub(std::shared_ptr<TrayIcon> icon, QObject *parent = nullptr);
    ~DeskTrayHub() override;

    DeskTray &tray() { return *m_tray; }
    // Menu entries open pages only while the home screen has been reached.
    void setHomeMounted(bool mounted) { m_homeMounted = mounted; }

Q_SIGNALS:
    void openSectionRequested(const QString &location);
    void openStockRequested(const QString &symbol);
    void focusWindowRequested();

private:
    std::shared_ptr<TrayIcon> m_icon;
    std::unique_ptr<DeskTray> m_tray;
    bool m_homeMounted = false;
};

// The system tray icon, or one that does nothing where there is none.
extern const Provider<TrayIcon> deskTrayIconProvider;
extern const Provider<DeskTrayHub> deskTrayProvider;

// What QML's DeskTrayHost stands on while the tray is shown: listens to the
// icon, and sends it the market board (the headline indices and the market
// status) whenever they change.
class DeskTrayHostState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit DeskTrayHostState(QObject *parent = nullptr);
    ~DeskTrayHostState() override;

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void openSectionRequested(const QString &location);
    void openStockRequested(const QString &symbol);
    void focusWindowRequested();

private:
    void update();

    ProviderSubscription<DeskTrayHub> m_hub;
    ProviderSubscription<MarketIndexListStream> m_indices;
    ProviderSubscription<MarketSummaryStream> m_summary;
};

} // namespace tessaron
