#pragma once

#include "core/di/providercontainer.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class LiveRefresh;
class MarketSummaryStream;

// QML's live refresh for a page that shows live data:
//   LiveRefreshMixin { liveEnabled: scan.value && scan.value.isLive
//                      refresh: () => scan.value.scanQuietly() }
// `refresh` may return something with then() (a task or a promise); the
// next refresh waits for it, and a rejected promise is a failed refresh
// (logged; the next tick tries again). A refresh that returns nothing counts
// as running until the event loop turns. The mixin finds its page's route itself and
// follows the application's activity; a change of `liveEnabled` re-evaluates
// at once.
class LiveRefreshMixin : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool liveEnabled READ liveEnabled WRITE setLiveEnabled NOTIFY liveEnabledChanged)
    Q_PROPERTY(QJSValue refresh READ refresh WRITE setRefresh NOTIFY refreshChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    explicit LiveRefreshMixin(QObject *parent = nullptr);
    ~LiveRefreshMixin() override;

    bool liveEnabled() const { return m_liveEnabled; }
    void setLiveEnabled(bool enabled);
    bool running() const;
    QJSValue refresh() const { return m_refresh; }
    void setRefresh(const QJSValue &refresh);

    Q_INVOKABLE void syncLiveRefresh();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void liveEnabledChanged();
    void refreshChanged();
    void runningChanged();

private:
    void findRoute(ProviderContainer &container);

    bool m_liveEnabled = false;
    QJSValue m_refresh;
    std::unique_ptr<ProviderSubscription<MarketSummaryStream>> m_market;
    std::unique_ptr<LiveRefresh> m_live;
};

} // namespace tessaron
