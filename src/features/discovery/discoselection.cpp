/*
 * Decides whether a row activation selects, previews or opens, and which key the page shows as
 * selected. pointerReleased() must come before activate() for an activation to count as a click.
 * Changes to keys, width and selection pass through withResolved(), so resolvedChanged fires only
 * when the shown key really differs.
 */
#include "features/discovery/discoselection.h"

#include "core/base/clock.h"
#include "features/scanner_kit/scankit.h"

#include <QQmlEngine>

namespace tessaron {

DiscoSelection::DiscoSelection(QObject *parent) : QObject(parent) { }

DiscoSelection::DiscoSelection(Clock &clock, QObject *parent) : QObject(parent), m_clock(&clock) { }

DiscoSelection::~DiscoSelection() = default;

Clock &DiscoSelection::clock() const
{
    if (m_clock)
        return *m_clock;
    // Fetched on first use, because the QML engine is not yet attached to the object while its
    // constructor runs.
    if (!m_appClock)
        m_appClock = scanKitClock(qmlEngine(this));
    return *m_appClock;
}

QString DiscoSelection::resolved() const
{
    if (m_keys.isEmpty())
        return {};
    // A selected key missing from the list is kept in m_selected, so it shows again once a reload
    // or filter brings its row back.
    if (!m_selected.isEmpty() && m_keys.contains(m_selected))
        return m_selected;
    return m_wide ? m_keys.first() : QString();
}

void DiscoSelection::withResolved(const std::function<void()> &change)
{
    const QString before = resolved();
    change();
    if (resolved() != before)
        Q_EMIT resolvedChanged();
}

void DiscoSelection::setKeys(const QStringList &keys)
{
    if (m_keys == keys)
        return;
    withResolved([&] { m_keys = keys; });
    Q_EMIT keysChanged();
}

void DiscoSelection::setWide(bool wide)
{
    if (m_wide == wide)
        return;
    withResolved([&] { m_wide = wide; });
    Q_EMIT wideChanged();
}

void DiscoSelection::select(const QString &key)
{
    if (m_selected == key)
        return;
    withResolved([&] { m_selected = key; });
    Q_EMIT selectedChanged();
}

void DiscoSelection::pointerReleased()
{
    m_lastPointerAt = clock().now();
}

void DiscoSelection::open(const QString &key)
{
    m_preview.reset();
    Q_EMIT openRequested(key);
}

void DiscoSelection::cancelPreview()
{
    m_preview.reset();
}

void DiscoSelection::activate(const QString &key)
{
    const QDateTime now = clock().now();
    const bool pointer = m_lastPointerAt.isValid() && m_lastPointerAt.msecsTo(now) < pointerWindow.count();
    if (!pointer) {
        select(key);
        open(key);
        return;
    }
    if (key == m_lastClickKey && m_lastClickAt.isValid() && m_lastClickAt.msecsTo(now) < doubleClick.count()) {
        // Cleared so that a third quick click starts a new pair: clicks on one row at 0, 300 and
        // 500 ms select, open and select.
        m_lastClickAt = QDateTime();
        m_lastClickKey.clear();
        open(key);
        return;
    }
    m_lastClickKey = key;
    m_lastClickAt = now;
    select(key);
    if (m_wide)
        return;
    // A newer click replaces the pending preview, and open() drops it, so a double click leads to
    // no preview.
    m_preview = clock().singleShot(previewDelay, [this, key] { Q_EMIT previewRequested(key); });
}

} // namespace tessaron

#include "moc_discoselection.cpp"
