#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/routers/router.h"
#include "core/storage/storageproviders.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class BoxStore;
struct ServiceItem;

// Columns of every hub grid for a window width: width / 96 rounded, 4 to 8.
int serviceGridColumns(double windowWidth);
// "1 result", "2 results".
QString serviceResultCountText(int count);

// The catalogue as QML reads it. Each tool is a map: title, icon, svgIcon,
// description, featureKey and liveCapable.
class ServicesCatalogue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static QVariantMap itemMap(const ServiceItem &item);

    // The hub's sections below the desk: title, subtitle, items, and
    // whether its cards show the live mark by feature key.
    Q_INVOKABLE QVariantList hubSections() const;
    Q_INVOKABLE QVariantList search(const QString &query) const;
    Q_INVOKABLE QVariantList firstMatches(const QString &query, int limit) const;
    Q_INVOKABLE QVariantList randomPick(int count) const;
    // The fixed tools, then each pinned title the catalogue has.
    Q_INVOKABLE QVariantList deskItems(const QStringList &titles) const;
    // The editor's groups: label and items.
    Q_INVOKABLE QVariantList addableGroups() const;
    Q_INVOKABLE QVariantMap item(const QString &title) const;
    Q_INVOKABLE int gridColumns(double windowWidth) const { return serviceGridColumns(windowWidth); }
    Q_INVOKABLE QString resultCountText(int count) const { return serviceResultCountText(count); }
    Q_INVOKABLE bool isFixed(const QString &title) const;
    // A market status counts as open when it reads "open", trimmed, in any case.
    Q_INVOKABLE static bool isMarketOpen(const QString &marketStatus);
    // Where the router's table shows a page; its placeholder until the page's
    // feature adds it.
    Q_INVOKABLE QUrl pageUrl(tessaron::Router *router, const QString &pageName) const;
    // Whether a feature has added the page to the router's table yet.
    Q_INVOKABLE bool hasPage(tessaron::Router *router, const QString &pageName) const;
};

// Opens a tool by title on a router: its route, the portfolio pages of the
// user's portfolio style, or its page pushed as a plain page when it has no
// route of its own.
class ServiceOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ServiceOpenerWatch")
public:
    explicit ServiceOpener(BoxStore &store, QObject *parent = nullptr);

    // The location that opening the tool pushes; empty when it has none.
    QString locationFor(const ServiceItem &item) const;
    // The same by title, for QML that navigates itself.
    Q_INVOKABLE QString location(const QString &title) const;
    // The page a tool without a route pushes (router.pushPlainPage); empty
    // for every other tool.
    Q_INVOKABLE QString page(const QString &title) const;
    Q_INVOKABLE void open(tessaron::Router *router, const QString &title) const;

private:
    BoxStore &m_store;
};

inline const auto serviceOpenerProvider
    = construct<ServiceOpener>("serviceOpenerProvider", ProviderLifetime::AutoDispose, boxStoreProvider);

// QML: ServiceOpenerWatch { id: opener } gives opener.value.
class ServiceOpenerWatch : public ProviderWatchOf<ServiceOpener> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ServiceOpener *value READ value NOTIFY valueChanged)
public:
    explicit ServiceOpenerWatch(QObject *parent = nullptr) : ProviderWatchOf(serviceOpenerProvider, parent) { }
};

} // namespace tessaron
