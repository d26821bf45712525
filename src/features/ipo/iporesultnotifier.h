#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/ipo/ipocheck.h"
#include "features/ipo/iporesultmodels.h"
#include "kits/web/websurface.h"

#include <QHash>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <qcoroqmltask.h>

namespace tessaron {

// The bulk result page: the site opened, its companies listed, one company
// chosen, and every saved BOID checked one at a time.
class IpoResultNotifier : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE(<QQuickItem>)
    QML_ELEMENT
    QML_UNCREATABLE("from IpoResultWatch")
    // "loadingWebview", "fetchingList", "ready", "error"
    Q_PROPERTY(QString bootState READ bootStateName NOTIFY changed)
    Q_PROPERTY(QString bootError READ bootError NOTIFY changed)
    // [{id, name, scrip, tag, published}]
    Q_PROPERTY(QVariantList companies READ companyRows NOTIFY changed)
    Q_PROPERTY(int selectedCompanyId READ selectedCompanyId NOTIFY changed)
    Q_PROPERTY(QVariantMap selectedCompany READ selectedCompanyRow NOTIFY changed)
    Q_PROPERTY(bool boidsLoading READ boidsLoading NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    // One tile per saved BOID: [{credId, label, boid, masked, status, outcome, chip, message, units}]
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(bool canShareBatch READ canShareBatch NOTIFY changed)
public:
    enum class BootState { loadingWebview, fetchingList, ready, error };

    IpoResultNotifier(IpoCdscBridge &bridge, CaptchaReader &reader, Clock &clock, QObject *parent = nullptr);
    ~IpoResultNotifier() override;

    BootState bootState() const { return m_boot; }
    QString bootStateName() const;
    const QString &bootError() const { return m_bootError; }
    const QList<IpoCdscCompany> &companies() const { return m_companies; }
    QVariantList companyRows() const;
    int selectedCompanyId() const { return m_selected ? m_selected->id : 0; }
    QVariantMap selectedCompanyRow() const;
    bool boidsLoading() const { return m_boidsLoading; }
    const QList<IpoBoidModel> &boids() const { return m_boids; }
    bool checking() const { return m_checking; }
    const QString &progressText() const { return m_progress; }
    int runCounter() const { return m_run; }
    QVariantList tiles() const;
    bool canShareBatch() const;
    std::optional<IpoCheckResult> resultOf(const QString &credId) const;

    // The saved BOIDs, from the vault.
    void setBoids(QList<IpoBoidModel> boids);

    // Where the site's page is made (hidden); before `start`.
    Q_INVOKABLE void setPageHost(QQuickItem *host) { m_bridge.setPageHost(host); }
    // Opens the site and lists its companies (again after an error).
    Q_INVOKABLE QCoro::QmlTask start();
    QCoro::Task<> startTask();
    // [{...company row}] whose name or scrip contains the query (any case).
    Q_INVOKABLE QVariantList searchCompanies(const QString &query) const;
    Q_INVOKABLE void selectCompany(int id);
    // Checks every saved BOID for the chosen company; a new run supersedes
    // one still going, whose later answers are dropped.
    Q_INVOKABLE QCoro::QmlTask checkAll();
    QCoro::Task<> checkAllTask();

    // The single sheet's values of one finished tile.
    Q_INVOKABLE QVariantMap detailOf(const QString &credId, const QString &webSite) const;
    // The batch card's values: {name, scrip, tag, rows, moreLine, allotted, total}.
    Q_INVOKABLE QVariantMap batchCard() const;

Q_SIGNALS:
    void changed();

private:
    IpoCdscBridge &m_bridge;
    CaptchaReader &m_reader;
    Clock &m_clock;
    BootState m_boot = BootState::loadingWebview;
    bool m_bootstrapping = false;
    QString m_bootError;
    QList<IpoCdscCompany> m_companies;
    std::optional<IpoCdscCompany> m_selected;
    bool m_boidsLoading = true;
    QList<IpoBoidModel> m_boids;
    bool m_checking = false;
    QString m_progress;
    QHash<QString, IpoCheckResult> m_results;
    int m_run = 0;
};

inline const Provider<IpoCdscBridge> ipoCdscBridgeProvider {"ipoCdscBridgeProvider",
    [](Ref &ref) -> std::shared_ptr<IpoCdscBridge> { return makeIpoCdscBridge(ref.read(webSurfaceFactoryProvider)); },
    ProviderLifetime::AutoDispose};
inline const Provider<CaptchaReader> captchaReaderProvider {"captchaReaderProvider",
    [](Ref &) -> std::shared_ptr<CaptchaReader> { return makeCaptchaReader(); }, ProviderLifetime::AutoDispose};
inline const auto ipoResultProvider = construct<IpoResultNotifier>(
    "ipoResultProvider", ProviderLifetime::AutoDispose, ipoCdscBridgeProvider, captchaReaderProvider, clockProvider);

class IpoResultWatch : public ProviderWatchOf<IpoResultNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::IpoResultNotifier *value READ value NOTIFY valueChanged)
public:
    explicit IpoResultWatch(QObject *parent = nullptr) : ProviderWatchOf(ipoResultProvider, parent) { }
};

} // namespace tessaron
