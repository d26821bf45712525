#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/network/rest/restproviders.h"
#include "core/state/gadgetlist.h"
#include "features/parallel_channel/channelscan.h"
#include "features/scanner_kit/serverscannotifier.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class RestClient;

// The channel scan over the REST client; failures throw ScanException with
// the sentence to show.
class ChannelRepository {
public:
    explicit ChannelRepository(RestClient &client) : m_requests(client) { }
    virtual ~ChannelRepository() = default;

    // Virtual so that tests hold their replies.
    virtual QCoro::Task<ScanDiscovery> fetchDiscovery();
    virtual QCoro::Task<ScanAnswer> scan(ChannelQuery query);

protected:
    ChannelRepository() = default; // a test's fake

private:
    std::optional<ScanRequests> m_requests;
};

inline const auto channelRepositoryProvider
    = construct<ChannelRepository>("channelRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

// The channel scan: its discovery, query and answer, and the rows of the band
// on view (the class of the shared notifier). Kept for the application's life.
class ChannelNotifier : public ServerScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ChannelWatch")
    Q_PROPERTY(double minFit READ minFit NOTIFY stateChanged)
    Q_PROPERTY(int lookbackDays READ lookbackDays NOTIFY stateChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY stateChanged)
public:
    explicit ChannelNotifier(ChannelRepository &repository, QObject *parent = nullptr);
    ~ChannelNotifier() override;

    const ChannelQuery &query() const { return m_query; }
    double minFit() const { return m_query.minFit; }
    int lookbackDays() const { return int(m_query.lookbackDays); }
    int totalCount() const { return answer() ? int(answer()->totalCount()) : 0; }
    GadgetList<ChannelRow> *channelRows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    Q_INVOKABLE void setMinFit(double minFit) { refilter(m_query.minFit, minFit); }
    Q_INVOKABLE void setLookbackDays(int days) { refilter(m_query.lookbackDays, days); }

protected:
    QCoro::Task<ScanDiscovery> fetchDiscovery() override;
    QCoro::Task<ScanAnswer> fetchScan() override;
    void adoptDefaults(const ScanDiscovery *discovery) override;
    ScanFilters &filters() override { return m_query.filters; }
    GadgetListModel *rowsModel() override { return &m_rows; }
    void showRows() override;

private:
    ChannelRepository &m_repository;
    ChannelQuery m_query = ChannelQuery::builtIn();
    GadgetList<ChannelRow> m_rows {&ChannelRow::symbol};
};

inline const auto channelProvider
    = construct<ChannelNotifier>("channelProvider", ProviderLifetime::KeepAlive, channelRepositoryProvider);

// QML: ChannelWatch { id: channel } gives channel.value, the notifier.
class ChannelWatch : public ProviderWatchOf<ChannelNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ChannelNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ChannelWatch(QObject *parent = nullptr) : ProviderWatchOf(channelProvider, parent) { }
};

} // namespace tessaron
