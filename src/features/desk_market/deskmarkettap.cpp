/*
 * Turns clicks on keyed items into select, preview and open requests. The last key and its time
 * decide whether a click completes a pair, and a timer holds the preview back until the pair can
 * no longer happen. Each click first drops the pending preview.
 */
#include "features/desk_market/deskmarkettap.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"

#include <QQmlEngine>

namespace tessaron {

DeskMarketTap::DeskMarketTap(QObject *parent) : QObject(parent) { }

DeskMarketTap::DeskMarketTap(Clock &clock, QObject *parent) : QObject(parent), m_clock(&clock) { }

DeskMarketTap::~DeskMarketTap() = default;

Clock &DeskMarketTap::clock()
{
    if (m_clock)
        return *m_clock;
    // Looked up on first use, since the QML engine may not be known during construction, then
    // kept.
    if (!m_appClock) {
        const QQmlEngine *engine = qmlEngine(this);
        ProviderContainer *container = engine ? ProviderWatchBase::container(engine) : nullptr;
        m_appClock = container ? container->read(clockProvider) : SystemClock::shared();
    }
    return *m_appClock;
}

void DeskMarketTap::reset()
{
    m_preview.reset();
    m_lastKey.clear();
    m_lastAt = QDateTime();
}

void DeskMarketTap::tapped(const QString &key)
{
    const QDateTime now = clock().now();
    // Elapsed times of 0 to 349 ms count; a clock set back gives a negative time and no pair.
    const bool twice = !m_lastKey.isNull() && m_lastKey == key && m_lastAt.isValid() && m_lastAt.msecsTo(now) >= 0
        && m_lastAt.msecsTo(now) < window.count();
    m_preview.reset();
    if (twice) {
        // Forgetting the pair makes a quick third click start afresh instead of opening again.
        m_lastKey = QString();
        m_lastAt = QDateTime();
    } else {
        m_lastKey = key;
        m_lastAt = now;
    }
    if (m_openOnTap || !m_selects) {
        if (m_selects)
            Q_EMIT selectRequested(key);
        Q_EMIT openRequested(key);
        return;
    }
    if (twice) {
        Q_EMIT openRequested(key);
        return;
    }
    Q_EMIT selectRequested(key);
    if (m_previews)
        m_preview = clock().singleShot(window, [this, key] {
            m_preview.reset();
            Q_EMIT previewRequested(key);
        });
}

} // namespace tessaron

#include "moc_deskmarkettap.cpp"
