#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/workspace/workspacemodel.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tessaron {

class Clock;
class ClockTimer;
class Preferences;

// The only owner of the user's workspaces: every change commits a whole new
// book, which is saved 400 ms after the last change of a burst.
class DeskWorkspaceNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DeskWorkspaceWatch")
    Q_PROPERTY(bool loaded READ loaded NOTIFY bookChanged)
    Q_PROPERTY(QString activeId READ activeId NOTIFY bookChanged)
    // Tabs: {id, name} in tab order.
    Q_PROPERTY(QVariantList workspaces READ workspaces NOTIFY bookChanged)
    // The shown workspace: {id, name, layout, linked, ratios, panes: [{id, kind, symbol, tf, style, location,
    // title, link}]}, hidden panes included.
    Q_PROPERTY(QVariantMap active READ activeMap NOTIFY bookChanged)
    // The ids of every pane of every workspace.
    Q_PROPERTY(QStringList paneIds READ paneIds NOTIFY bookChanged)
public:
    static constexpr auto KeyPrefix = "desk_workspaces_v1_";
    // Where a saved text that could not be read is kept before the first save replaces it.
    static constexpr auto BackupKeyPrefix = "desk_workspaces_unreadable_v1_";
    static constexpr std::chrono::milliseconds SaveDelay {400};

    // uid: the signed-in user's id, or "local".
    DeskWorkspaceNotifier(
        Preferences &preferences, Clock &clock, std::function<QString()> uid, QObject *parent = nullptr);
    ~DeskWorkspaceNotifier() override; // writes a pending text

    const WsBook &book() const { return m_book; }
    bool loaded() const { return m_book.loaded; }
    QString activeId() const { return m_book.activeId; }
    QVariantList workspaces() const;
    QVariantMap activeMap() const;
    QStringList paneIds() const;

    Q_INVOKABLE void ensureLoaded();
    Q_INVOKABLE void add();
    Q_INVOKABLE void duplicate(const QString &workspaceId);
    Q_INVOKABLE void close(const QString &workspaceId);
    Q_INVOKABLE void rename(const QString &workspaceId, const QString &name);
    Q_INVOKABLE void select(const QString &workspaceId);
    void setLayout(WsLayout layout);
    Q_INVOKABLE void setLayoutByName(const QString &name) { setLayout(wsLayoutFromName(name)); }
    // A list with a negative or non-finite fraction is not kept.
    Q_INVOKABLE void setRatios(const QString &key, const QList<double> &fractions);
    Q_INVOKABLE void resetRatios(const QString &key);
    Q_INVOKABLE void setLinked(bool linked);
    void updatePane(const QString &paneId, const std::function<WsPane(const WsPane &)> &change);
    void replacePane(const QString &paneId, const WsPane &pane);
    Q_INVOKABLE void clearPane(const QString &paneId);
    Q_INVOKABLE void setPaneLink(const QString &paneId, const QString &link)
    {
        updatePane(paneId, [&](const WsPane &p) { return p.copyWith({}, {}, {}, {}, {}, wsLinkFromName(link)); });
    }
    // A page pane's shown location ("" for its start page) and the title its
    // header gives it; without one the stored title stays only while the
    // location is the stored one.
    Q_INVOKABLE void setPageLocation(const QString &paneId, const QString &location, const QString &title = {});
    Q_INVOKABLE void setChartSymbol(const QString &paneId, const QString &symbol);
    // "oneDay" ... "oneYear"; "line" or "candle".
    Q_INVOKABLE void setChartRange(const QString &paneId, const QString &range);
    Q_INVOKABLE void setChartStyle(const QString &paneId, const QString &style);
    Q_INVOKABLE void openChartIn(const QString &paneId, const QString &symbol);
    void publish(WsLink link, const QString &symbol);
    Q_INVOKABLE void publishByName(const QString &link, const QString &symbol)
    {
        publish(wsLinkFromName(link), symbol);
    }

    // The active workspace's arrangement with its fractions (see wsArrangementTree).
    Q_INVOKABLE QVariantMap arrangement(bool twoColumn) const;

    // Writes a pending text now (disposal does the same).
    void flush();

Q_SIGNALS:
    void bookChanged();

private:
    void commit(WsBook book);
    void updateWorkspace(const QString &workspaceId, const std::function<Workspace(const Workspace &)> &change);
    void updateActive(const std::function<Workspace(const Workspace &)> &change);
    std::optional<WsPane> pane(const QString &paneId) const;
    void write();

    Preferences &m_preferences;
    Clock &m_clock;
    std::function<QString()> m_uid;
    WsBook m_book;
    std::optional<QString> m_loadedUid;
    std::optional<std::pair<QString, QString>> m_pending; // user id, text
    std::unique_ptr<ClockTimer> m_saveTimer;
};

// Kept for the whole run: it is not released when the workspace page closes.
extern const Provider<DeskWorkspaceNotifier> deskWorkspaceProvider;

// QML: DeskWorkspaceWatch { id: store } gives store.value, the notifier.
class DeskWorkspaceWatch : public ProviderWatchOf<DeskWorkspaceNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskWorkspaceNotifier *value READ value NOTIFY valueChanged)
public:
    explicit DeskWorkspaceWatch(QObject *parent = nullptr);
};

} // namespace tessaron
