#include "features/scanner_kit/deskscanselection.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"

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
    if (!m_appClock) {
        const QQmlEngine *engine = qmlEngine(this);
        ProviderContainer *container = engine ? ProviderWatchBase::container(engine) : nullptr;
        m_appClock = container ? container->read(clockProvider) : std::make_shared<SystemClock>();
    }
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
        const auto reread = [this] { readModel(); };
        m_modelConnections = {connect(model, &QAbstractItemModel::modelReset, this, reread),
            connect(model, &QAbstractItemModel::rowsInserted, this, reread),
            connect(model, &QAbstractItemModel::rowsRemoved, this, reread),
            connect(model, &QAbstractItemModel::rowsMoved, this, reread),
            connect(model, &QAbstractItemModel::layoutChanged, this, reread),
            connect(model, &QAbstractItemModel::dataChanged, this, reread)};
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
        if (m_selected != m_notified)
            scheduleReport();
    }
}

void DeskScanSelection::scheduleReport()
{
    if (m_reportPending)
        return;
    m_reportPending = true;
    QMetaObject::invokeMethod(this, &DeskScanSelection::reportPending, Qt::QueuedConnection);
}

void DeskScanSelection::select(const QString &key)
{
    if (m_selected != key) {
        m_selected = key;
        Q_EMIT selectedChanged();
    }
    if (m_selected != m_notified)
        scheduleReport();
}

void DeskScanSelection::reportPending()
{
    if (!m_reportPending)
        return;
    m_reportPending = false;
    if (m_selected == m_notified || !m_keys.contains(m_selected))
        return;
    m_notified = m_selected;
    Q_EMIT reportSelected(m_selected);
}

void DeskScanSelection::rowTapped(const QString &key)
{
    const QDateTime now = clock().now();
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

} // namespace tessaron
