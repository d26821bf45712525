#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/ema_board/emaboardrepository.h"

#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

namespace tessaron::emaboard {

// The board's state: the class on view, the sector and trading day sent,
// the sectors offered and the last board received.
struct EmaScannerState {
    EmaSignalFilter filter = EmaSignalFilter::all;
    std::optional<QString> sector;
    std::optional<QDate> date;
    QStringList sectors;
    std::optional<EmaScannerResponse> response;
    bool isLoading = true;
    bool isRescanning = false;
    std::optional<QString> error;

    QList<EmaScannerRow> visibleRows() const { return response ? response->rowsFor(filter) : QList<EmaScannerRow>(); }
};

// The EMA 9/30 board: a full load (the scan and the sector list), new scans
// for a sector (280 ms after the last choice) or a trading day (at once),
// and the class filter on the device. A scan superseded by a newer one is
// dropped when it lands late. Kept for the application's life.
class EmaScannerNotifier : public StateNotifier {
    Q_OBJECT
    QML_NAMED_ELEMENT(EmaBoardNotifier)
    QML_UNCREATABLE("from EmaBoardWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString filter READ filterKey NOTIFY stateChanged)
    Q_PROPERTY(QVariant sector READ sector NOTIFY stateChanged)
    Q_PROPERTY(QVariant date READ date NOTIFY stateChanged)
    Q_PROPERTY(QStringList sectors READ sectors NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    Q_PROPERTY(bool isRescanning READ isRescanning NOTIFY stateChanged)
    Q_PROPERTY(QVariant responseDate READ responseDate NOTIFY stateChanged)
    Q_PROPERTY(QString indicator READ indicator NOTIFY stateChanged)
    Q_PROPERTY(int fast READ fast NOTIFY stateChanged)
    Q_PROPERTY(int slow READ slow NOTIFY stateChanged)
    Q_PROPERTY(int buyCount READ buyCount NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY stateChanged)
    Q_PROPERTY(int sellCount READ sellCount NOTIFY stateChanged)
    Q_PROPERTY(int holdCount READ holdCount NOTIFY stateChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
public:
    static constexpr std::chrono::milliseconds sectorPause {280};

    EmaScannerNotifier(EmaScannerRepository &repository, Clock &clock, QObject *parent = nullptr);
    ~EmaScannerNotifier() override;

    const EmaScannerState &state() const { return m_state; }
    // The rows of the class on view that match the search.
    GadgetList<EmaScannerRow> *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    // "all", "buy", "sell" or "hold"; narrows the held board, no request.
    Q_INVOKABLE void setFilter(const QString &filter);
    // Null or a sector; the chosen sector again means every sector.
    Q_INVOKABLE void setSector(const QVariant &sector);
    // A Date, a "yyyy-MM-dd" text, or null for the latest board.
    Q_INVOKABLE void setDate(const QVariant &day);
    // The count of a tab ("all" sums the classes); 0 without a board.
    Q_INVOKABLE int countFor(const QString &filter) const;
    // Every tab's count; bindings read counts[tab] ?? 0, which follows each board.
    QVariantMap counts() const;

    // The search over the class on view; the page's text, shared by both
    // layouts.
    const QString &search() const { return m_search; }
    void setSearch(const QString &search);

    QString filterKey() const { return emaFilterKey(m_state.filter); }
    QVariant sector() const { return m_state.sector ? QVariant(*m_state.sector) : QVariant(); }
    QVariant date() const;
    QStringList sectors() const { return m_state.sectors; }
    bool hasResponse() const { return m_state.response.has_value(); }
    bool isRescanning() const { return m_state.isRescanning; }
    QVariant responseDate() const;
    QString indicator() const;
    int fast() const { return m_state.response && m_state.response->fast > 0 ? int(m_state.response->fast) : 9; }
    int slow() const { return m_state.response && m_state.response->slow > 0 ? int(m_state.response->slow) : 30; }
    int buyCount() const { return countFor(QStringLiteral("buy")); }
    int sellCount() const { return countFor(QStringLiteral("sell")); }
    int holdCount() const { return countFor(QStringLiteral("hold")); }

Q_SIGNALS:
    void searchChanged();

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> rescan();
    enum class Rows { diffed, anew };
    void publish(Rows rows = Rows::diffed);
    void showRows(Rows rows = Rows::diffed);
    void failWith(const std::exception_ptr &failure);

    EmaScannerRepository &m_repository;
    Clock &m_clock;
    EmaScannerState m_state;
    QString m_search;
    GadgetList<EmaScannerRow> m_rows {&EmaScannerRow::symbol};
    std::unique_ptr<ClockTimer> m_sectorPause;
    LatestCall m_scanCall;
};

inline const auto emaBoardProvider = construct<EmaScannerNotifier>(
    "emaBoardProvider", ProviderLifetime::KeepAlive, emaBoardRepositoryProvider, clockProvider);

// QML: EmaBoardWatch { id: board } gives board.value.
class EmaBoardWatch : public ProviderWatchOf<EmaScannerNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::emaboard::EmaScannerNotifier *value READ value NOTIFY valueChanged)
public:
    explicit EmaBoardWatch(QObject *parent = nullptr) : ProviderWatchOf(emaBoardProvider, parent) { }
};

} // namespace tessaron::emaboard
