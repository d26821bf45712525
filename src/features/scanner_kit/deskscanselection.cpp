/*
 * Turns a model's rows and the taps on them into one selected key and the signals that report,
 * open or preview it. Model changes run through readModel into syncRows, which checks the
 * selection against the new keys; taps reach the same select step. The selection is held as a key,
 * so its row index is worked out afresh from the current key list.
 */
#include "features/scanner_kit/deskscanselection.h"

#include "core/base/clock.h"
#include "core/state/modelchanges.h"
#include "features/scanner_kit/scankit.h"

#include <QAbstractItemModel>
#include <QQmlEngine>

namespace tessaron {

DeskScanSelection::DeskScanSelection(QObject *parent) : QObject(parent) { }

DeskScanSelection::DeskScanSelection(Clock &clock, QObject *parent) : QObject(parent), m_clock(&clock) { }

DeskScanSelection::~DeskScanSelection() = default;

Clock &DeskScanSelection::clock() const
{
    if (m_clock)
        return *m_clock;
    // Looked up on first use, because qmlEngine finds no engine for an object still in its
    // constructor. A clock passed in wins and is not owned, so it must outlive this object.
    if (!m_appClock)
        m_appClock = scanKitClock(qmlEngine(this));
    return *m_appClock;
}

void DeskScanSelection::setModel(QAbstractItemModel *model)
{
    if (m_model == model)
        return;
    for (const auto &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    m_model = model;
    if (model) {
        m_modelConnections = onEveryRowChange(model, this, [this] { readModel(); });
    }
    Q_EMIT modelChanged();
    readModel();
}

void DeskScanSelection::setKeyRole(const QString &role)
{
    if (m_keyRole == role)
        return;
    m_keyRole = role;
    Q_EMIT modelChanged();
    readModel();
}

void DeskScanSelection::readModel()
{
    QStringList keys;
    if (m_model) {
        // A role name the model lacks gives -1 and one empty key per row, so the count still
        // matches the model.
        const int role = m_model->roleNames().key(m_keyRole.toUtf8(), -1);
        const int rows = m_model->rowCount();
        keys.reserve(rows);
        for (int row = 0; row < rows; ++row)
            keys.append(role < 0 ? QString() : m_model->data(m_model->index(row, 0), role).toString());
    }
    syncRows(keys);
}

void DeskScanSelection::setWide(bool wide)
{
    if (m_wide == wide)
        return;
    m_wide = wide;
    Q_EMIT wideChanged();
}

void DeskScanSelection::syncRows(const QStringList &keys)
{
    // Taken before the keys are replaced, because the index is computed from them: with B
    // selected, [A, B] becoming [C, A, B] moves the row from 1 to 2, which is signalled though the
    // key stays the same.
    const int before = selectedRow();
    const bool counted = m_keys.size() != keys.size();
    m_keys = keys;
    if (counted)
        Q_EMIT countChanged();
    if (keys.isEmpty()) {
        if (before >= 0)
            Q_EMIT selectedChanged();
        return;
    }
    if (m_selected.isEmpty() || !keys.contains(m_selected))
        select(keys.first());
    else {
        if (selectedRow() != before)
            Q_EMIT selectedChanged();
        scheduleReport();
    }
}

void DeskScanSelection::select(const QString &key)
{
    if (m_selected != key) {
        m_selected = key;
        Q_EMIT selectedChanged();
    }
    scheduleReport();
}

void DeskScanSelection::scheduleReport()
{
    if (m_selected == m_notified)
        return;
    // Marked when queued rather than when sent, so a second sync before the event loop runs queues
    // no second report.
    m_notified = m_selected;
    // After the frame that shows it, and only while a row still has it.
    QMetaObject::invokeMethod(
        this,
        [this, key = m_selected] {
            if (m_keys.contains(key))
                Q_EMIT reportSelected(key);
        },
        Qt::QueuedConnection);
}

void DeskScanSelection::rowTapped(const QString &key)
{
    const QDateTime now = clock().now();
    // Taps on one row at 0 and 200 ms open it; a gap of exactly 350 ms does not. Clearing the time
    // makes a third tap start a new pair.
    if (key == m_lastTapKey && m_lastTapAt.isValid() && m_lastTapAt.msecsTo(now) < doubleClick.count()) {
        m_lastTapAt = QDateTime();
        m_preview.reset();
        Q_EMIT openRequested(key);
        return;
    }
    m_lastTapKey = key;
    m_lastTapAt = now;
    if (key != m_selected)
        select(key);
    if (m_wide)
        return;
    m_preview = clock().singleShot(previewDelay, [this, key] { Q_EMIT previewRequested(key); });
}

void DeskScanSelection::rowDoubleTapped(const QString &key)
{
    m_lastTapAt = QDateTime();
    m_preview.reset();
    if (key != m_selected)
        select(key);
    Q_EMIT openRequested(key);
}

} // namespace tessaron

#include "moc_deskscanselection.cpp"
