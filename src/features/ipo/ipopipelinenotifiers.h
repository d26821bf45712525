/*
 * Declares the state behind the two IPO pages and the providers and QML watch objects that hand it
 * over. A watch object names a provider, the provider builds the notifier from the shared
 * repository and clock, and the page reads the notifier through the value property. Both notifiers
 * keep issues of every type and filter by an index into ipotype::all(), so changing tab costs no
 * fetch.
 */
#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"
#include "features/ipo/ipoissuerow.h"
#include "features/ipo/ipopipelinerepository.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace tessaron {

class Clock;
class StockNotifier;

// Every issue of "ipo_pipeline", for the pipeline page's tabs.
class IpoPipelineNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from IpoPipelineWatch")
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
public:
    // Symbols already trading on the market; may answer none.
    using TradedSymbols = std::function<QSet<QString>()>;

    IpoPipelineNotifier(
        IpoPipelineRepository &repository, Clock &clock, TradedSymbols traded = {}, QObject *parent = nullptr);

    // The live list, not a copy: the next successful load replaces its contents.
    const QList<IpoPipelineModel> &issues() const { return m_issues; }
    bool isEmpty() const override { return m_issues.isEmpty(); }
    QStringList typeLabels() const;
    // The rows of one tab (the type's index), listed issues left out.
    Q_INVOKABLE QVariantList rowsOf(int typeIndex) const;

protected:
    QCoro::Task<> load() override;

private:
    // Borrowed, like the clock below: both must outlive the notifier.
    IpoPipelineRepository &m_repository;
    Clock &m_clock;
    // An unset function is allowed; rowsOf() then leaves no issue out as traded.
    TradedSymbols m_traded;
    QList<IpoPipelineModel> m_issues;
    LatestCall m_call;
};

// Active issues and closed ones a page of ten at a time, split by type into
// the alert page's open, upcoming and closed lists.
class IpoPipelinePaginatedNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from IpoAlertsWatch")
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY stateChanged)
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *openRows READ openRows CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *upcomingRows READ upcomingRows CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *closedRows READ closedRows CONSTANT)
    Q_PROPERTY(bool hasMoreClosed READ hasMoreClosed NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY stateChanged)
public:
    IpoPipelinePaginatedNotifier(IpoPipelineRepository &repository, Clock &clock, QObject *parent = nullptr);

    int typeIndex() const { return m_typeIndex; }
    void setTypeIndex(int index);
    QStringList typeLabels() const;
    // The three models are members, so their pointers stay the same while the rows change, and die
    // with the notifier.
    GadgetList<IpoIssueRow> *openRows() { return &m_open; }
    GadgetList<IpoIssueRow> *upcomingRows() { return &m_upcoming; }
    GadgetList<IpoIssueRow> *closedRows() { return &m_closedRows; }
    bool hasMoreClosed() const { return m_hasMore; }
    bool loadingMore() const { return m_loadingMore; }
    const QList<IpoPipelineModel> &active() const { return m_active; }
    const QList<IpoPipelineModel> &closed() const { return m_closed; }
    // Looks at the issues of every type, so a tab can have no rows while this is false.
    bool isEmpty() const override { return m_active.isEmpty() && m_closed.isEmpty(); }

    // Nothing unless more closed issues remain and none are being fetched.
    Q_INVOKABLE QCoro::QmlTask loadMoreClosed();
    QCoro::Task<> loadMoreClosedTask();

protected:
    QCoro::Task<> load() override;

private:
    void publish();

    IpoPipelineRepository &m_repository;
    Clock &m_clock;
    // Kept within ipotype::all() by setTypeIndex().
    int m_typeIndex = 0;
    QList<IpoPipelineModel> m_active;
    // Grows by a page at a time; a successful load starts it over.
    QList<IpoPipelineModel> m_closed;
    // The last closed issue fetched; without one the fetch starts at the newest close.
    std::optional<IpoPipelineModel> m_cursor;
    // Set together with m_hasMore by a successful load, so no page is asked for with an unset
    // boundary.
    QDateTime m_todayStart;
    bool m_hasMore = false;
    bool m_loadingMore = false;
    GadgetList<IpoIssueRow> m_open {&IpoIssueRow::id};
    GadgetList<IpoIssueRow> m_upcoming {&IpoIssueRow::id};
    GadgetList<IpoIssueRow> m_closedRows {&IpoIssueRow::id};
    LatestCall m_call;
    // Separate from m_call, so load() can cancel a page on its way without ending itself.
    LatestCall m_moreCall;
};

// One repository serves both notifiers and stays after their pages are gone.
inline const auto ipoPipelineRepositoryProvider
    = construct<IpoPipelineRepository>("ipoPipelineRepositoryProvider", ProviderLifetime::KeepAlive, firestoreProvider);
// Built by hand in the source file, since the notifier takes a function over the stock list rather
// than a provider's object.
extern const Provider<IpoPipelineNotifier> ipoPipelineProvider;
inline const auto ipoPipelinePaginatedProvider = construct<IpoPipelinePaginatedNotifier>(
    "ipoPipelinePaginatedProvider", ProviderLifetime::AutoDispose, ipoPipelineRepositoryProvider, clockProvider);

// QML: IpoPipelineWatch { id: pipeline } gives pipeline.value.
class IpoPipelineWatch : public ProviderWatchOf<IpoPipelineNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::IpoPipelineNotifier *value READ value NOTIFY valueChanged)
public:
    explicit IpoPipelineWatch(QObject *parent = nullptr) : ProviderWatchOf(ipoPipelineProvider, parent) { }
};

class IpoAlertsWatch : public ProviderWatchOf<IpoPipelinePaginatedNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::IpoPipelinePaginatedNotifier *value READ value NOTIFY valueChanged)
public:
    explicit IpoAlertsWatch(QObject *parent = nullptr) : ProviderWatchOf(ipoPipelinePaginatedProvider, parent) { }
};

} // namespace tessaron
