#pragma once

#include "core/routers/globalredirect.h"
#include "core/routers/routeobserver.h"
#include "core/routers/routerentry.h"
#include "core/routers/routerstackmodel.h"
#include "core/routers/routetable.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>
#include <qcorotask.h>

#include <memory>
#include <vector>

namespace tessaron {

class PageRegistry;
class PushResult;

// A stack of pages driven by locations. Every location it is asked to open
// passes through the global redirect, is matched against the router's own
// route table and read into a route object; what cannot be opened shows the
// error page. Each router is independent, with the table it was given (the
// application's router has the application's table; a workspace pane or a
// test brings its own).
class Router : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Routers are made in C++ and handed to the view")
    Q_PROPERTY(QString currentLocation READ currentLocation NOTIFY stackChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY stackChanged)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(QStringList matchedPaths READ matchedPaths NOTIFY stackChanged)
    Q_PROPERTY(tessaron::RouterStackModel *stack READ stack CONSTANT)
    Q_PROPERTY(QObject *embedding READ embedding NOTIFY embeddingChanged)

public:
    static constexpr int RedirectLimit = 5;

    // Starts at "/splash". Without a table the router opens nothing but its error page.
    Router(std::shared_ptr<const RouteTable> table, SignedInCheck isSignedIn,
        std::shared_ptr<const PageRegistry> pages = {}, QObject *parent = nullptr);
    ~Router() override;

    // Replaces the whole stack with the location's page.
    Q_INVOKABLE void go(const QString &location, const QVariant &extra = {});
    void go(const Route &route);
    // go() to the home page (the route of "/home"), for QML pages.
    Q_INVOKABLE void goHome();

    // Opens the page on top; completes with the value it is popped with, or
    // null when it leaves the stack any other way.
    QCoro::Task<QVariant> push(QString location, QVariant extra = {});
    QCoro::Task<QVariant> push(const Route &route, const QVariant &extra = {});
    // QML form of push: router.pushLocation(location, extra).then(result => ...).
    Q_INVOKABLE QCoro::QmlTask pushLocation(const QString &location, const QVariant &extra = {});

    // Opens a registered page on top by its name, outside the route table;
    // it shows under the location of the page below and completes like push.
    QCoro::Task<QVariant> pushPage(QString pageName, QVariantMap arguments = {});
    // QML form: router.pushPlainPage("AccountDevicesPage").then(result => ...).
    Q_INVOKABLE QCoro::QmlTask pushPlainPage(const QString &pageName, const QVariantMap &arguments = {});

    // Replaces the top page.
    Q_INVOKABLE void pushReplacement(const QString &location, const QVariant &extra = {});
    void pushReplacement(const Route &route, const QVariant &extra = {});

    // Closes the top page with a result; false when it is the only page.
    Q_INVOKABLE bool pop(const QVariant &result = {});
    bool canPop() const { return m_entries.size() > 1; }

    // The system back request: not handled while no page of the table is
    // matched; otherwise the top page is popped when there is one below it.
    Q_INVOKABLE bool handleBack();

    QString currentLocation() const;
    int depth() const { return int(m_entries.size()); }
    // Path patterns of the matched pages, bottom first (the error page and
    // plain pages have none).
    QStringList matchedPaths() const;
    QList<RouterEntry> entries() const;
    const RouterEntry &top() const { return m_entries.back().entry; }

    // The title the page of that entry gives itself (a stock's symbol), for
    // the chrome around it; an entry no longer on the stack is ignored.
    Q_INVOKABLE void setPageTitle(int entryId, const QString &title);

    void addObserver(std::shared_ptr<RouteObserver> observer);
    void removeObserver(const std::shared_ptr<RouteObserver> &observer);

    RouterStackModel *stack() const { return m_model; }
    const PageRegistry &pages() const { return *m_pages; }
    // The component of a registered page (the placeholder's for one not
    // added), for a page that shows another inside itself.
    Q_INVOKABLE QUrl pageUrl(const QString &pageName) const;
    // What a router shown inside another view (a workspace pane) offers the
    // pages on it; none for the main window's.
    QObject *embedding() const { return m_embedding.data(); }
    void setEmbedding(QObject *embedding)
    {
        m_embedding = embedding;
        Q_EMIT embeddingChanged();
    }
    const RouteTable &table() const { return *m_table; }

Q_SIGNALS:
    void stackChanged();
    void embeddingChanged();
    void pageTitleChanged();

private:
    struct Slot {
        RouterEntry entry;
        std::shared_ptr<PushResult> result;
    };

    RouterEntry resolve(const QString &location, const QVariant &extra);
    RouterEntry errorEntry(const QString &location, const QVariant &extra);
    std::shared_ptr<PushResult> pushEntry(RouterEntry entry);
    static QVariant extraFor(const Route &route, const QVariant &extra);
    template <typename Fn> void notify(Fn &&fn);
    void changed();

    SignedInCheck m_isSignedIn;
    std::shared_ptr<const PageRegistry> m_pages;
    std::shared_ptr<const RouteTable> m_table;
    std::vector<Slot> m_entries;
    std::vector<std::shared_ptr<RouteObserver>> m_observers;
    RouterStackModel *m_model;
    QPointer<QObject> m_embedding;
    int m_nextId = 1;
};

} // namespace tessaron
