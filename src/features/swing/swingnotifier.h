#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/scanner_kit/scannotifier.h"
#include "features/swing/swingdesk.h"
#include "features/swing/swingrepository.h"
#include "features/swing/swingscan.h"

#include <QDateTime>
#include <QVariant>
#include <QVariantList>

#include <chrono>
#include <memory>
#include <optional>

namespace tessaron {

class Clock;
class ClockTimer;

// Everything the swing list shows and chooses. `rows` of the notifier are
// the visible rows of this state.
struct SwingState : ScanFlags {
    std::optional<SwingDiscovery> discovery;
    SwingQuery query;
    std::optional<SwingScanResult> result;
    std::optional<QDateTime> fetchedAt;
};

// The swing list's one controller for the life of the application: loads
// the discovery document, then scans; settings changes scan once a burst of
// them has settled (280 ms), local choices only re-pick rows.
class SwingNotifier : public ScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SwingWatch")
    Q_PROPERTY(QString section READ sectionKey NOTIFY stateChanged)
    Q_PROPERTY(QString setup READ setupKey NOTIFY stateChanged)
    Q_PROPERTY(QString sort READ sortKey NOTIFY stateChanged)
    Q_PROPERTY(QString side READ sideKey NOTIFY stateChanged)
    Q_PROPERTY(QString breakType READ breakTypeKey NOTIFY stateChanged)
    Q_PROPERTY(QVariant sector READ qmlSector NOTIFY stateChanged)
    Q_PROPERTY(double thresholdPct READ thresholdPct NOTIFY stateChanged)
    Q_PROPERTY(int maxBarsSince READ maxBarsSince NOTIFY stateChanged)
    Q_PROPERTY(double nearZonePct READ nearZonePct NOTIFY stateChanged)
    Q_PROPERTY(double nearLinePct READ nearLinePct NOTIFY stateChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY stateChanged)
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY stateChanged)
    Q_PROPERTY(QString asOf READ asOf NOTIFY stateChanged)
    Q_PROPERTY(QDateTime fetchedAt READ fetchedAt NOTIFY stateChanged)
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY stateChanged)
    Q_PROPERTY(double strongZoneDeparturePct READ strongZoneDeparturePct NOTIFY stateChanged)
    Q_PROPERTY(QVariantList pulseCounts READ pulseCounts NOTIFY stateChanged)
    Q_PROPERTY(QVariantList sideCounts READ sideCounts NOTIFY stateChanged)
    Q_PROPERTY(QVariantList breakTypeCounts READ breakTypeCounts NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    static constexpr std::chrono::milliseconds scanPause {280};

    SwingNotifier(SwingRepository &repository, Clock &clock, QObject *parent = nullptr);
    ~SwingNotifier() override;

    const SwingState &state() const { return m_state; }
    GadgetList<SwingListRow> *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }
    bool hasDiscovery() const override { return m_state.discovery.has_value(); }
    bool hasResponse() const override { return m_state.result.has_value(); }

    QCoro::Task<> loadDiscovery();
    QCoro::Task<> scan(bool silent = false);

    // Settings: clamped to the discovery's bounds; a change of what the
    // server is asked scans after the pause.
    Q_INVOKABLE void setThresholdPct(double value);
    Q_INVOKABLE void setMaxBarsSince(double value);
    Q_INVOKABLE void setNearZonePct(double value);
    Q_INVOKABLE void setNearLinePct(double value);
    Q_INVOKABLE void resetSettings();
    // A slug, or null / empty for every sector; always scans after the pause.
    Q_INVOKABLE void setSector(const QVariant &slug);
    // Local choices, by key; no request.
    Q_INVOKABLE void setSection(const QString &section);
    Q_INVOKABLE void setChip(const QString &setup);
    Q_INVOKABLE void setSort(const QString &sort);
    Q_INVOKABLE void setSide(const QString &side);
    Q_INVOKABLE void setBreakType(const QString &type);
    void setSection(SwingSection section);
    void setChip(SwingSetup setup);
    void setSort(SwingSort sort);
    void setSide(SwingSide side);
    void setBreakType(SwingBreakType type);

    Q_INVOKABLE QCoro::QmlTask retryDiscovery();
    // The live refresh's re-scan: keeps the rows shown and shows no error.
    Q_INVOKABLE QCoro::QmlTask scanQuietly();

    // The answer's count of a setup (its rows when the count is missing).
    Q_INVOKABLE int countFor(const QString &setup) const;
    // For the current setup: rows per side (both, up, down) and per break
    // type (all, level, range, line). Properties, so that bindings follow
    // another setup or answer.
    QVariantList sideCounts() const;
    QVariantList breakTypeCounts() const;
    // [{ key, label }] of a section's setups and of the sorts it offers.
    Q_INVOKABLE QVariantList sectionSetups(const QString &section) const;
    Q_INVOKABLE QVariantList sectionSorts(const QString &section) const;
    // { min, max } of a setting's bound, or null.
    Q_INVOKABLE QVariant bound(const QString &setting) const;
    // The row of a setup's list for a symbol, or null (the detail page).
    Q_INVOKABLE QVariant rowFor(const QString &setup, const QString &symbol) const;
    // The desktop table's columns for the width.
    Q_INVOKABLE QVariantList columns(double width) const;
    // The inspector of a row of `rows`; the analysis (a SwingAnalysis or
    // null) adds the next ceiling and floor.
    Q_INVOKABLE QVariant why(const QVariant &row, const QVariant &analysis) const;

protected:
    // refresh(): quiet over a shown answer, visible without one.
    QCoro::Task<> load() override;
    ScanFlags &scanFlags() override { return m_state; }

private:
    QString sectionKey() const { return swingSectionKey(m_state.query.section); }
    QString setupKey() const { return swingSetupKey(m_state.query.setup()); }
    QString sortKey() const { return swingSortKey(m_state.query.sort()); }
    QString sideKey() const { return swingSideKey(m_state.query.side); }
    QString breakTypeKey() const { return swingBreakTypeKey(m_state.query.breakType); }
    QVariant qmlSector() const;
    double thresholdPct() const { return m_state.query.thresholdPct; }
    int maxBarsSince() const { return m_state.query.maxBarsSince; }
    double nearZonePct() const { return m_state.query.nearZonePct; }
    double nearLinePct() const { return m_state.query.nearLinePct; }
    bool hasResult() const { return m_state.result.has_value(); }
    QString asOf() const;
    QDateTime fetchedAt() const { return m_state.fetchedAt.value_or(QDateTime()); }
    QVariantList sectors() const;
    double strongZoneDeparturePct() const;
    QVariantList pulseCounts() const;

    double clamped(const QString &setting, double value) const;
    void applySetting(const SwingQuery &next);
    void scanAfterPause();
    void adoptResult(SwingScanResult result, const SwingQuery &asked);
    void publish();

    SwingRepository &m_repository;
    Clock &m_clock;
    SwingState m_state;
    GadgetList<SwingListRow> m_rows {&SwingListRow::symbol};
    std::unique_ptr<ClockTimer> m_start;
    // What the shown rows were worked out from.
    std::optional<SwingQuery> m_rowsQuery;
    quint64 m_resultVersion = 0;
    quint64 m_rowsVersion = 0;
    // The scan the held result answers, counted up when another is asked.
    std::optional<SwingQuery> m_resultAsked;
    quint64 m_resultScan = 0;
    quint64 m_rowsScan = 0;
    double m_rowsStrong = 0;
};

inline const auto swingProvider
    = construct<SwingNotifier>("swingProvider", ProviderLifetime::KeepAlive, swingRepositoryProvider, clockProvider);

// QML: SwingWatch { id: swing } gives swing.value, the list's notifier.
class SwingWatch : public ProviderWatchOf<SwingNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SwingNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SwingWatch(QObject *parent = nullptr) : ProviderWatchOf(swingProvider, parent) { }
};

} // namespace tessaron
