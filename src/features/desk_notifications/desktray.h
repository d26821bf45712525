#pragma once

#include "features/desk_notifications/trayicon.h"
#include "market/models/marketindexmodel.h"
#include "market/models/stockmodel.h"

#include <QHash>
#include <QList>

#include <functional>
#include <optional>

namespace tessaron {

// One stock of the selected watchlist as the tray needs it.
struct TrayWatchItem {
    QString symbol;
    int position = 0;
    std::optional<double> lastTradedPrice;
    std::optional<double> changePercent;
};

// The market status line: the summary's status and the "as of" label.
struct TrayMarketStatus {
    QString marketStatus; // "open" while the market is open
    QString asOf; // empty: none
};

struct TrayInputs {
    QList<MarketIndexModel> indices;
    std::optional<TrayMarketStatus> summary;
    bool signedIn = false;
    QList<TrayWatchItem> watchItems; // the selected watchlist's, any order
    QHash<QString, StockModel> stocks; // by symbol
};

struct TrayHooks {
    std::function<void()> focusWindow;
    std::function<bool()> homeMounted;
    std::function<void(const QString &path)> openSection;
    std::function<void(const QString &symbol)> openStock;
};

// The tray icon's tooltip (the NEPSE index) and its menu, a small live board
// of indices, market status and watchlist stocks. Lives for the whole run so
// the texts last sent survive the shell being rebuilt; only changed texts are
// sent to the system.
class DeskTray {
public:
    static constexpr auto IconFile = "assets/tray/tray_icon.ico";
    static constexpr int MostWatchItems = 8;

    DeskTray(TrayIcon &icon, TrayHooks hooks);

    // The shell appeared: listen to the icon and show it.
    void hostCreated();
    // The shell went away: stop listening; the icon stays as it is.
    void hostDisposed();
    void update(const TrayInputs &inputs);
    void onMenuItemClick(const QString &key);

    static QString indexText(const MarketIndexModel *nepse);
    static QList<TrayMenuItem> menuFor(const TrayInputs &inputs);

private:
    TrayIcon &m_icon;
    TrayHooks m_hooks;
    bool m_iconReady = false;
    std::optional<QString> m_lastIndexText;
    std::optional<QString> m_lastSignature;
};

} // namespace tessaron
