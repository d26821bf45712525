#pragma once

#include "core/base/ownedcall.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/premium_content/levelpicks.h"
#include "features/premium_content/picks.h"
#include "features/premium_content/premiumcontentrepository.h"
#include "features/premium_content/tradeideas.h"
#include "features/premium_content/weeklyrecords.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

inline const auto premiumContentRepositoryProvider = construct<PremiumContentRepository>(
    "premiumContentRepositoryProvider", ProviderLifetime::AutoDispose, firestoreProvider);

// The face QML sees of a research list: the rows keyed by id (loading while
// a load or a refresh runs, error when the store cannot be had). Each kind's
// list is a ResearchList of its record.
class ResearchListNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ResearchListWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    GadgetListModel *rows() const { return m_rows.get(); }
    int count() const;
    bool isEmpty() const override { return count() == 0; }

protected:
    ResearchListNotifier(std::unique_ptr<GadgetListModel> rows, QObject *parent);

    std::unique_ptr<GadgetListModel> m_rows;
};

// One kind's items as the store lists them: the published ones for users,
// every one (with the writes) for the admin editors; a failed read is the
// error. A write re-reads the list once it is done; it reaches no reading
// list already loaded.
template <typename R> class ResearchList : public ResearchListNotifier {
public:
    ResearchList(Lazy<PremiumContentRepository> store, bool publishedOnly, QObject *parent = nullptr)
        : ResearchListNotifier(std::make_unique<GadgetList<R>>(&R::id), parent),
          m_store(std::move(store)),
          m_publishedOnly(publishedOnly)
    {
        reload();
    }

    const QList<R> &items() const { return static_cast<GadgetList<R> *>(m_rows.get())->rows(); }

    // A failed write throws and leaves the list as it was.
    QCoro::Task<> create(R record)
    {
        auto written = co_await whileOwned(this, m_store->template create<R>(std::move(record)));
        if (!written)
            co_return; // the page and its list have gone
        co_await reread();
    }
    QCoro::Task<> updateItem(R record)
    {
        auto written = co_await whileOwned(this, m_store->template update<R>(std::move(record)));
        if (!written)
            co_return; // the page and its list have gone
        co_await reread();
    }
    QCoro::Task<> remove(QString id)
    {
        auto written = co_await whileOwned(this, m_store->template remove<R>(std::move(id)));
        if (!written)
            co_return; // the page and its list have gone
        co_await reread();
    }

protected:
    QCoro::Task<> load() override
    {
        auto result = co_await m_call.run(this, fetch());
        if (!result)
            co_return; // a newer load runs, or the list is gone
        if (result->ok())
            static_cast<GadgetList<R> *>(m_rows.get())->resetRows(result->value());
        finish(*result);
    }

private:
    QCoro::Task<QList<R>> fetch()
    {
        // Obtained at each load, so a store that cannot be made shows as error.
        PremiumContentRepository &store = *m_store;
        if (!m_publishedOnly)
            co_return co_await store.listOrThrow<R>();
        co_return co_await store.list<R>(true);
    }
    QCoro::Task<> reread()
    {
        setLoading(true);
        co_await load();
    }

    Lazy<PremiumContentRepository> m_store;
    bool m_publishedOnly;
    LatestCall m_call;
};

template <typename R> class PublishedResearchList : public ResearchList<R> {
public:
    explicit PublishedResearchList(Lazy<PremiumContentRepository> store, QObject *parent = nullptr)
        : ResearchList<R>(std::move(store), true, parent)
    {
    }
};

template <typename R> class AdminResearchList : public ResearchList<R> {
public:
    explicit AdminResearchList(Lazy<PremiumContentRepository> store, QObject *parent = nullptr)
        : ResearchList<R>(std::move(store), false, parent)
    {
    }
};

#define TESSARON_RESEARCH_LIST(name, Kind, Record)                                                                     \
    inline const auto name                                                                                             \
        = construct<Kind<Record>>(#name, ProviderLifetime::AutoDispose, lazy(premiumContentRepositoryProvider));

// What users read.
TESSARON_RESEARCH_LIST(weeklySummaryProvider, PublishedResearchList, WeeklySummaryModel)
TESSARON_RESEARCH_LIST(stocksNearSupportProvider, PublishedResearchList, StocksNearSupportModel)
TESSARON_RESEARCH_LIST(breakableResistanceProvider, PublishedResearchList, BreakableResistanceModel)
TESSARON_RESEARCH_LIST(strongConsolidationProvider, PublishedResearchList, StrongConsolidationModel)
TESSARON_RESEARCH_LIST(breakoutStockProvider, PublishedResearchList, BreakoutStockModel)
TESSARON_RESEARCH_LIST(weeklyTradeSetupProvider, PublishedResearchList, WeeklyTradeSetupModel)
TESSARON_RESEARCH_LIST(sipStockProvider, PublishedResearchList, SipStockModel)
TESSARON_RESEARCH_LIST(investmentStockProvider, PublishedResearchList, InvestmentStockModel)

// What the admin editors list and change.
TESSARON_RESEARCH_LIST(adminWeeklySummaryProvider, AdminResearchList, WeeklySummaryModel)
TESSARON_RESEARCH_LIST(adminNepseNewsProvider, AdminResearchList, NepseNewsModel)
TESSARON_RESEARCH_LIST(adminWeeklyWatchlistProvider, AdminResearchList, WeeklyWatchlistModel)
TESSARON_RESEARCH_LIST(adminBreakoutAlertsProvider, AdminResearchList, BreakoutAlertModel)
TESSARON_RESEARCH_LIST(adminStocksNearSupportProvider, AdminResearchList, StocksNearSupportModel)
TESSARON_RESEARCH_LIST(adminBreakableResistanceProvider, AdminResearchList, BreakableResistanceModel)
TESSARON_RESEARCH_LIST(adminStrongConsolidationProvider, AdminResearchList, StrongConsolidationModel)
TESSARON_RESEARCH_LIST(adminBreakoutStockProvider, AdminResearchList, BreakoutStockModel)
TESSARON_RESEARCH_LIST(adminWeeklyTradeSetupProvider, AdminResearchList, WeeklyTradeSetupModel)
TESSARON_RESEARCH_LIST(adminSipStockProvider, AdminResearchList, SipStockModel)
TESSARON_RESEARCH_LIST(adminInvestmentStockProvider, AdminResearchList, InvestmentStockModel)
#undef TESSARON_RESEARCH_LIST

// QML: ResearchListWatch { kind: "stocks_near_support" } gives the reading
// list of that kind document; a kind without one gives none.
class ResearchListWatch : public ProviderWatchOf<ResearchListNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(tessaron::ResearchListNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ResearchListWatch(QObject *parent = nullptr) : ProviderWatchOf(parent) { }

    const QString &kind() const { return m_kind; }
    void setKind(const QString &kind);

Q_SIGNALS:
    void kindChanged();

private:
    QString m_kind;
};

// One item read once by its id: loading, then the record, none when no
// document has the id, or the failed read's error.
class ResearchItemNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ResearchItemWatch")
    Q_PROPERTY(QVariant item READ item NOTIFY stateChanged)
    Q_PROPERTY(bool found READ found NOTIFY stateChanged)
public:
    // key: "weekly_summary/<id>", "nepse_news/<id>" or "breakout_alerts/<id>".
    ResearchItemNotifier(QString key, Lazy<PremiumContentRepository> store, QObject *parent = nullptr);

    const QVariant &item() const { return m_item; }
    bool found() const { return m_item.isValid(); }
    bool isEmpty() const override { return !found(); }

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<QVariant> fetch();

    QString m_kind;
    QString m_id;
    Lazy<PremiumContentRepository> m_store;
    QVariant m_item;
    LatestCall m_call;
};

inline const auto researchItemProvider = constructFamily<ResearchItemNotifier, QString>(
    "researchItemProvider", ProviderLifetime::AutoDispose, lazy(premiumContentRepositoryProvider));

// QML: ResearchItemWatch { kind: "nepse_news"; itemId: page.id }.
class ResearchItemWatch : public ProviderWatchOf<ResearchItemNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY keyChanged)
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY keyChanged)
    Q_PROPERTY(tessaron::ResearchItemNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ResearchItemWatch(QObject *parent = nullptr) : ProviderWatchOf(parent) { }

    const QString &kind() const { return m_kind; }
    void setKind(const QString &kind);
    const QString &itemId() const { return m_itemId; }
    void setItemId(const QString &itemId);

Q_SIGNALS:
    void keyChanged();

private:
    void rewatch();

    QString m_kind;
    QString m_itemId;
};

} // namespace tessaron
