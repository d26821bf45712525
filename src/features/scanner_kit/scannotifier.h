#pragma once

#include "core/state/statenotifier.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tessaron {

class Clock;
class ClockTimer;

// A filter's choice as QML hands it over: null, undefined, empty or blank is none.
std::optional<QString> scanChoiceOf(const QVariant &choice);
// A held choice for QML: its text, or null.
QVariant scanChoiceValue(const std::optional<QString> &choice);
// A failure's sentence as users read it: without a leading "Exception: ".
QString scanErrorSentence(QString text);
// The sort on view: the query's when the discovery offers it (or offers
// none), else the first offered.
QString scanShownSort(const QString &sort, const QStringList &offered);

// A discovery's sectors as the pickers take them: {slug, <nameKey>} each.
template <typename Sectors>
QVariantList scanSectorList(const Sectors &sectors, const QString &nameKey = QStringLiteral("displayName"))
{
    QVariantList list;
    for (const auto &sector : sectors)
        list.append(QVariantMap {{QStringLiteral("slug"), sector.slug}, {nameKey, sector.displayName}});
    return list;
}

// Where a tool's discovery and scan calls stand. A tool's state holds them,
// beside what it shows (state().isScanning).
struct ScanFlags {
    bool hasApplied = false; // a scan has started since the start or the last reset
    bool isLoadingDiscovery = true;
    bool isScanning = false;
    std::optional<QString> discoveryError;
    std::optional<QString> scanError;
};

// The base of a scanner's notifier over a discovery document and scans of a
// query built from it. It keeps the flags and their properties, one LatestCall
// per kind (only the newest call of each lands, nothing once the notifier is
// gone), the first load once the event loop turns, the refresh that loads the
// discovery again and re-scans, and the pause before a filter's re-scan. A
// tool names its calls and what their answers do.
class ScanNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from the scanner's watch")
    Q_PROPERTY(bool isLoadingDiscovery READ isLoadingDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY stateChanged)
    Q_PROPERTY(bool hasApplied READ hasApplied NOTIFY stateChanged)
    Q_PROPERTY(QString discoveryError READ discoveryError NOTIFY stateChanged)
    Q_PROPERTY(QString scanError READ scanError NOTIFY stateChanged)
public:
    ~ScanNotifier() override;

    bool isLoadingDiscovery() const { return flags().isLoadingDiscovery; }
    bool isScanning() const { return flags().isScanning; }
    bool hasApplied() const { return flags().hasApplied; }
    QString discoveryError() const { return flags().discoveryError.value_or(QString()); }
    QString scanError() const { return flags().scanError.value_or(QString()); }
    virtual bool hasDiscovery() const = 0;
    virtual bool hasResponse() const = 0;

    // The views of a page over one answer: no discovery and its error; nothing
    // to show yet (no answer, no error); a scan over an answer; the error on view.
    bool discoveryFailed() const { return !hasDiscovery() && flags().discoveryError; }
    bool firstLoad() const { return !discoveryFailed() && !hasResponse() && !flags().scanError; }
    bool refreshing() const { return flags().isScanning && hasResponse(); }
    QString viewError() const { return discoveryFailed() ? discoveryError() : scanError(); }

protected:
    explicit ScanNotifier(QObject *parent = nullptr);

    // Where the subclass keeps its flags (its state).
    virtual ScanFlags &scanFlags() = 0;
    const ScanFlags &flags() const { return const_cast<ScanNotifier *>(this)->scanFlags(); }

    // The first load, once the event loop turns rather than inside
    // construction: the watch that made the notifier hears the first state.
    void startSoon(std::function<QCoro::Task<>()> first);

    // A discovery call: its flag up and its error cleared, `shown` tells QML,
    // then the call. Empty when its answer is dropped (touch nothing then);
    // else the answer, the flag down.
    template <typename T, typename Shown>
    QCoro::Task<std::optional<CallResult<T>>> callDiscovery(QCoro::Task<T> call, Shown shown)
    {
        ScanFlags &state = scanFlags();
        state.isLoadingDiscovery = true;
        state.discoveryError.reset();
        shown();
        auto result = co_await m_discoveryCall.run(this, std::move(call));
        if (result)
            state.isLoadingDiscovery = false;
        co_return result;
    }
    // A scan call: its flag up, a scan applied, the error cleared, `shown`,
    // then the call; the answer as for callDiscovery.
    template <typename T, typename Shown>
    QCoro::Task<std::optional<CallResult<T>>> callScan(QCoro::Task<T> call, Shown shown)
    {
        ScanFlags &state = scanFlags();
        state.isScanning = true;
        state.hasApplied = true;
        state.scanError.reset();
        shown();
        auto result = co_await m_scanCall.run(this, std::move(call));
        if (result)
            state.isScanning = false;
        co_return result;
    }
    LatestCall &scanCall() { return m_scanCall; }
    // A quiet scan, the live refresh's: a scan applied, but no spinner and no
    // error; a failure keeps what is on view, an answer clears the scan's error.
    // While a visible scan runs there is none (that scan's answer is the one
    // to show), so `makeCall` is only called when the request goes out. Empty
    // when skipped, dropped or failed; else the answer.
    template <typename MakeCall>
    QCoro::Task<std::optional<typename std::invoke_result_t<MakeCall>::value_type>> callQuietScan(MakeCall makeCall)
    {
        if (scanFlags().isScanning)
            co_return std::nullopt;
        scanFlags().hasApplied = true;
        auto result = co_await m_scanCall.run(this, makeCall());
        if (!result || !result->ok())
            co_return std::nullopt;
        scanFlags().scanError.reset();
        co_return std::move(result->value());
    }

    // refresh(): the discovery again, then a scan when one had been applied
    // before and still is (no reset meanwhile) and a discovery is held. Without
    // one applied, the discovery's load runs the first scan itself.
    QCoro::Task<> reloadAndRescan(std::function<QCoro::Task<>()> discovery, std::function<QCoro::Task<>()> scan);

    // A scan `pause` after the last call of a burst, once a scan has been applied.
    void scanAfterPause(Clock &clock, std::chrono::milliseconds pause, std::function<QCoro::Task<>()> scan);
    void scanAfterPauseIfApplied(Clock &clock, std::chrono::milliseconds pause, std::function<QCoro::Task<>()> scan);

    // Loading while a call runs, else done with viewError() as the error.
    void publishViews();

private:
    LatestCall m_discoveryCall;
    LatestCall m_scanCall;
    std::unique_ptr<ClockTimer> m_pause;
};

} // namespace tessaron
