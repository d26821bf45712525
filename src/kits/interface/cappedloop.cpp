/*
 * Drives a looping phase from window frames and publishes it less often once the full-rate window
 * is over. The ticker calls onTick() with each frame's time; when capped, onTick() stops the
 * ticker and a clock timer later calls resume() to start it again. The phase is computed from the
 * time since the first tick, not from a count of frames, so skipped frames do not slow it down.
 */
#include "kits/interface/cappedloop.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>

namespace tessaron {

using std::chrono::microseconds;

namespace {

// Frames come from the item's window: each one announces itself (after
// animations advance, before the scene syncs), and while active the ticker
// asks for the next one. A hidden item or window produces no ticks.
class ItemFrameTicker final : public QObject, public FrameTicker {
public:
    explicit ItemFrameTicker(QQuickItem &item) : m_item(&item)
    {
        connect(&item, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) { follow(window); });
        // onFrame() requests nothing while the item is hidden, so the chain of frames has to be
        // restarted when it is shown.
        connect(&item, &QQuickItem::visibleChanged, this, [this] { requestFrame(); });
        follow(item.window());
    }

    void setTick(Tick tick) override { m_tick = std::move(tick); }
    void start() override
    {
        m_active = true;
        requestFrame();
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

private:
    void follow(QQuickWindow *window)
    {
        disconnect(m_frames);
        if (window) {
            m_frames = connect(window, &QQuickWindow::afterAnimating, this, [this] { onFrame(); });
        }
        requestFrame();
    }

    void onFrame()
    {
        // The window also produces frames that others asked for, so a stopped ticker must ignore
        // them.
        if (!m_active || !m_item || !m_item->isVisible())
            return;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        if (m_tick)
            m_tick(std::chrono::duration_cast<microseconds>(now));
        // The tick may have stopped the ticker; requestFrame() checks m_active again and then asks
        // for nothing.
        requestFrame();
    }

    void requestFrame()
    {
        if (m_active && m_item && m_item->isVisible() && m_item->window())
            m_item->window()->update();
    }

    QPointer<QQuickItem> m_item;
    QMetaObject::Connection m_frames;
    Tick m_tick;
    bool m_active = false;
};

} // namespace

std::unique_ptr<FrameTicker> itemFrameTicker(QQuickItem &item)
{
    return std::make_unique<ItemFrameTicker>(item);
}

Clock &itemClock(const QQuickItem &item)
{
    if (ProviderContainer *container = ProviderWatchBase::container(qmlEngine(&item))) {
        // The application's clock is kept alive for the whole run.
        return *container->read(clockProvider);
    }
    static SystemClock system;
    return system;
}

CappedLoop::CappedLoop(std::unique_ptr<FrameTicker> ticker, Clock &clock, CappedLoopOptions options, QObject *parent)
    : QObject(parent), m_ticker(std::move(ticker)), m_clock(clock), m_options(options)
{
    if (m_options.period <= microseconds(0))
        throw std::invalid_argument("CappedLoop: the period must be greater than zero");
    m_ticker->setTick([this](microseconds frameTime) { onTick(frameTime); });
}

CappedLoop::~CappedLoop()
{
    stop();
    m_ticker->setTick({});
}

void CappedLoop::start()
{
    if (m_running)
        return;
    m_running = true;
    if (!m_ticker->isActive())
        m_ticker->start();
}

void CappedLoop::stop()
{
    m_running = false;
    m_pause.reset();
    if (m_ticker->isActive())
        m_ticker->stop();
}

void CappedLoop::holdAt(double v)
{
    stop();
    m_value = v;
    Q_EMIT updated();
}

void CappedLoop::onTick(microseconds frameTime)
{
    if (!m_startStamp)
        m_startStamp = frameTime;
    const microseconds elapsed = frameTime - *m_startStamp;
    // The threshold is 33,333 - 4,000 = 29,333 µs: at 60 Hz the frame 16,667 µs after the last
    // update is skipped and the one at 33,333 publishes.
    const bool capped = elapsed >= m_options.fullRateFor;
    // A frame slightly early (4 ms) still publishes, so 60 Hz keeps every second frame.
    if (capped && m_lastPublished && elapsed - *m_lastPublished < FrameBudget - microseconds(4'000))
        return;

    m_lastPublished = elapsed;
    m_elapsed = elapsed;
    const auto period = m_options.period.count();
    // For a period of 1 s and 2.25 s elapsed, r is 250,000 and the value 0.25. Adding the period
    // keeps r from going negative if a stamp precedes the first.
    const auto r = ((elapsed.count() % period) + period) % period;
    m_value = double(r) / double(period);
    Q_EMIT updated();

    // A slot of updated() may have called stop(), and then no pause may be set up.
    if (capped && m_running) {
        m_ticker->stop();
        // 21,333 µs, cut to 21 ms: the ticker restarts about 12 ms before the next update is due,
        // leaving time for a frame to be produced.
        const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(FrameBudget - microseconds(12'000));
        m_pause = m_clock.singleShot(pause, [this] { resume(); });
    }
}

void CappedLoop::resume()
{
    m_pause.reset(); // a clock's timer may be released from its own callback
    if (m_running && !m_ticker->isActive())
        m_ticker->start();
}

} // namespace tessaron

#include "moc_cappedloop.cpp"
