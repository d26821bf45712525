#pragma once

#include "core/di/providerwatch.h"
#include "core/network/rest/restproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"

namespace tessaron {

// A stock of a scan: its symbol and its 14-day RSI.
struct ExampleScanRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(double rsi MEMBER rsi)
public:
    QString symbol;
    double rsi = 0;

    bool operator==(const ExampleScanRow &) const = default;
};

// The backend's RSI scan of one zone ("oversold" or "overbought").
class ExampleScanRepository {
public:
    explicit ExampleScanRepository(RestClient &client) : m_client(&client) { }
    virtual ~ExampleScanRepository() = default;

    // Virtual so that tests hold its replies.
    virtual QCoro::Task<QList<ExampleScanRow>> scan(QString zone);

protected:
    ExampleScanRepository() = default; // a test's fake

private:
    RestClient *m_client = nullptr;
};

// The stocks of the chosen zone: loaded at once, again when the zone changes
// and on refresh(). A failed load keeps the rows shown.
class ExampleScanNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ExampleScanWatch")
    Q_PROPERTY(QString zone READ zone WRITE setZone NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    explicit ExampleScanNotifier(ExampleScanRepository &repository, QObject *parent = nullptr);

    const QString &zone() const { return m_zone; }
    void setZone(const QString &zone);
    GadgetList<ExampleScanRow> *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

protected:
    QCoro::Task<> load() override;

private:
    ExampleScanRepository &m_repository;
    QString m_zone = QStringLiteral("oversold");
    GadgetList<ExampleScanRow> m_rows {&ExampleScanRow::symbol};
    LatestCall m_call;
};

inline const auto exampleScanRepositoryProvider = construct<ExampleScanRepository>(
    "exampleScanRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);
inline const auto exampleScanProvider = construct<ExampleScanNotifier>(
    "exampleScanProvider", ProviderLifetime::AutoDispose, exampleScanRepositoryProvider);

// QML: ExampleScanWatch { id: scan } gives scan.value, the notifier.
class ExampleScanWatch : public ProviderWatchOf<ExampleScanNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ExampleScanNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ExampleScanWatch(QObject *parent = nullptr) : ProviderWatchOf(exampleScanProvider, parent) { }
};

} // namespace tessaron
