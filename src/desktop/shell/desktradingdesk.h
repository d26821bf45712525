#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "desktop/shell/desktools.h"
#include "features/services/tradingdesk.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// What the sidebar needs of the tools hub's Trading Desk store: the fixed
// tools followed by the user's pinned ones, the start of their loading and
// the pin toggle.
class DeskTradingDesk : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Trading Desk is the tools hub's; read it with DeskTradingDeskWatch")
public:
    using QObject::QObject;

    // Starts loading the pinned tools once; later calls change nothing.
    Q_INVOKABLE virtual void init() = 0;
    // The fixed items, then each pinned tool that the catalogue still has.
    virtual QList<DeskTool> items() const = 0;
    // Pins or unpins a tool by its title; the fixed items stay as they are.
    // The store tells the user what it did.
    Q_INVOKABLE virtual void togglePin(const QString &title) = 0;

Q_SIGNALS:
    void itemsChanged();
    // What a pin or unpin did, for the user.
    void told(const QString &message, bool error);
};

// The Trading Desk's fixed tools, in order: "Portfolio", "Watchlist",
// "Trade Notes", "Stock Alerts".
const QList<DeskTool> &deskTradingDeskFixedItems();
bool deskTradingDeskIsFixed(QStringView title);

// The Trading Desk until the tools hub provides its store: the fixed items
// and the pinned tools given to it, held in memory.
class DeskTradingDeskList final : public DeskTradingDesk {
    Q_OBJECT
public:
    explicit DeskTradingDeskList(QList<DeskTool> pinned = {}, QObject *parent = nullptr);

    void init() override { }
    QList<DeskTool> items() const override;
    // Unpins a pinned tool; pinning needs the catalogue, which comes with the
    // tools hub.
    void togglePin(const QString &title) override;

    void setPinned(QList<DeskTool> pinned);

private:
    QList<DeskTool> m_pinned;
};

// The destination that stands for a Trading Desk tool, by its title; empty
// for a tool without one.
QString deskTradingDeskDestinationId(QStringView title);

// One entry of the sidebar's Trading Desk group.
struct DeskTradingDeskEntry {
    QString title; // the label, also for entries that stand for a destination
    QString destinationId; // empty: a tool opened by its own action
    QString icon; // the destination's or the tool's
    bool heavyIcon = false;
    QString svg; // the destination's image, when it has one
    bool fixed = false; // cannot be removed from the desk

    bool isActive(QStringView activeId) const { return !destinationId.isEmpty() && destinationId == activeId; }
    bool operator==(const DeskTradingDeskEntry &) const = default;
};

// The group's entries, in the order of the items: an item whose title maps
// to an existing destination takes that destination's id and look.
QList<DeskTradingDeskEntry> deskTradingDeskEntries(const QList<DeskTool> &items);

// One row of an entry's context menu; a row without a label is a divider.
struct DeskSidebarMenuEntry {
    QString label;
    QString icon;
    QString action; // "open", "remove" or "edit"
    bool destructive = false;

    bool isDivider() const { return label.isEmpty(); }
    bool operator==(const DeskSidebarMenuEntry &) const = default;
};

// "Open", "Remove from desk" (pinned tools only), a divider and "Edit
// Trading Desk".
QList<DeskSidebarMenuEntry> deskTradingDeskMenu(const DeskTradingDeskEntry &entry);

// The shell's Trading Desk over the tools hub's store: the same pinned
// tools, the same pin operation and its messages (told()).
class DeskTradingDeskStore final : public DeskTradingDesk {
    Q_OBJECT
public:
    explicit DeskTradingDeskStore(std::shared_ptr<TradingDeskNotifier> desk, QObject *parent = nullptr);

    void init() override;
    QList<DeskTool> items() const override;
    void togglePin(const QString &title) override;

private:
    std::shared_ptr<TradingDeskNotifier> m_desk;
};

// The Trading Desk of the run: the tools hub's store.
inline const Provider<DeskTradingDesk> deskTradingDeskProvider {"deskTradingDeskProvider",
    [](Ref &ref) -> std::shared_ptr<DeskTradingDesk> {
        return std::make_shared<DeskTradingDeskStore>(ref.watch(tradingDeskProvider));
    },
    ProviderLifetime::AutoDispose};

// QML: DeskTradingDeskWatch { id: desk } gives desk.value.
class DeskTradingDeskWatch : public ProviderWatchOf<DeskTradingDesk> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskTradingDesk *value READ value NOTIFY valueChanged)
public:
    explicit DeskTradingDeskWatch(QObject *parent = nullptr) : ProviderWatchOf(deskTradingDeskProvider, parent) { }
};

} // namespace tessaron
