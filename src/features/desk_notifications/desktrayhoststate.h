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
class SelectedWatchlistIdNotifier;
class StockNotifier;
class TrayIcon;
class UserNotifier;
class WatchlistNotifier;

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
    bool m_followsAccount = false; // the watchlist's inputs are held
};

// The system tray icon, or one that does nothing where there is none.
extern const Provider<TrayIcon> deskTrayIconProvider;
extern const Provider<DeskTrayHub> deskTrayProvider;

// What QML's DeskTrayHost stands on while the shell is shown: listens to the
// icon, and sends it the market board (the headline indices, the market
// status and, while someone is signed in, the selected watchlist's stocks at
// their live prices) whenever they change. Its menu opens pages only while
// the home screen is mounted.
class DeskTrayHostState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool homeMounted READ homeMounted WRITE setHomeMounted NOTIFY homeMountedChanged)
public:
    explicit DeskTrayHostState(QObject *parent = nullptr);
    ~DeskTrayHostState() override;

    void classBegin() override { }
    void componentComplete() override;

    bool homeMounted() const { return m_homeMounted; }
    void setHomeMounted(bool mounted);

Q_SIGNALS:
    void openSectionRequested(const QString &location);
    void openStockRequested(const QString &symbol);
    void focusWindowRequested();
    void homeMountedChanged();

private:
    // Holds the inputs the board is built from, anew after an invalidation;
    // the watchlist's only while a user is signed in.
    void follow();
    template <typename T, typename Signal>
    void follow(ProviderSubscription<T> &held, const Provider<T> &provider, Signal changed);
    void update();

    ProviderContainer *m_container = nullptr;
    bool m_homeMounted = false;
    bool m_followsAccount = false; // the watchlist's inputs are held
    ProviderSubscription<DeskTrayHub> m_hub;
    ProviderSubscription<MarketIndexListStream> m_indices;
    ProviderSubscription<MarketSummaryStream> m_summary;
    ProviderSubscription<UserNotifier> m_user;
    ProviderSubscription<SelectedWatchlistIdNotifier> m_selection;
    ProviderSubscription<WatchlistNotifier> m_items;
    ProviderSubscription<StockNotifier> m_stocks;
};

} // namespace tessaron
