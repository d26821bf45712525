/*
 * Keeps a list of IPO pipeline records read from a repository, offers it filtered by type, and
 * writes additions, edits and removals back. A successful write doesn't alter the list in place;
 * it starts a new read, whose result replaces the records. Reads may overlap, and a generation
 * counter lets just the latest one take effect. Saves are kept to one at a time by a flag.
 * Repository exceptions end up as texts in the error state or in the returned map.
 */
#include "features/admin_ipo/adminipopipeline.h"

#include "core/base/clock.h"
#include "core/base/errortext.h"
#include "features/admin_ipo/ipoentryform.h"

#include <QPointer>

#include <algorithm>

namespace tessaron {

namespace {

QVariantMap outcome(bool ok, const QString &message)
{
    return {{QStringLiteral("ok"), ok}, {QStringLiteral("message"), message}};
}

} // namespace

AdminIpoPipeline::AdminIpoPipeline(IpoPipelineRepository &repository, Clock &clock, QObject *parent)
    : QObject(parent), m_repository(repository), m_clock(clock)
{
    // The task is dropped, not awaited: a QCoro task starts at once and runs on without its
    // handle.
    refreshTask();
}

void AdminIpoPipeline::setTypeFilter(int index)
{
    // The filter is a position in ipotype::all(), the same order typeLabels() uses, and -1 means
    // every type. An index out of range leaves the filter as it was, which rows() relies on when
    // it calls at().
    if (index < -1 || index >= ipotype::all().size() || index == m_typeFilter)
        return;
    m_typeFilter = index;
    Q_EMIT changed();
}

QStringList AdminIpoPipeline::typeLabels() const
{
    QStringList labels;
    for (IpoPipelineType type : ipotype::all())
        labels.append(ipotype::label(type));
    return labels;
}

QVariantList AdminIpoPipeline::rows() const
{
    QVariantList rows;
    for (const IpoPipelineModel &record : m_records) {
        if (m_typeFilter < 0 || record.type == ipotype::all().at(m_typeFilter))
            rows.append(entryRow(record));
    }
    return rows;
}

std::optional<IpoPipelineModel> AdminIpoPipeline::find(const QString &id) const
{
    if (id.isEmpty())
        return std::nullopt;
    // Searches all records, whatever the type filter hides, and returns a copy that stays valid
    // when a later read replaces the list.
    const auto it = std::find_if(
        m_records.cbegin(), m_records.cend(), [&id](const IpoPipelineModel &record) { return record.id == id; });
    return it == m_records.cend() ? std::nullopt : std::optional(*it);
}

QVariantMap AdminIpoPipeline::formFor(const QString &id) const
{
    // An empty or unknown id finds no record, so the fields are then built from the current time
    // alone.
    return entryFields(find(id), m_clock.now());
}

QCoro::QmlTask AdminIpoPipeline::save(const QVariantMap &fields, const QString &id)
{
    return QCoro::QmlTask(saveTask(fields, id));
}

QCoro::QmlTask AdminIpoPipeline::remove(const QString &id)
{
    return QCoro::QmlTask(removeTask(id));
}

QCoro::QmlTask AdminIpoPipeline::refresh()
{
    return QCoro::QmlTask(refreshTask());
}

QCoro::Task<> AdminIpoPipeline::refreshTask()
{
    // If read 2 starts while read 1 is waiting, the counter is 2 when read 1 resumes with its own
    // 1, and its result is dropped whichever finishes first.
    const int generation = ++m_generation;
    m_loading = true;
    Q_EMIT changed();
    QPointer<AdminIpoPipeline> self(this);
    QList<IpoPipelineModel> records;
    QString error;
    try {
        QCoro::Task<QList<IpoPipelineModel>> reading = m_repository.fetchAll();
        records = co_await std::move(reading);
    } catch (...) {
        error = QStringLiteral("Failed to fetch IPO pipeline records: ") + errorText(std::current_exception());
    }
    // Only the latest read is shown.
    if (!self || generation != m_generation)
        co_return;
    // A failed read keeps the earlier records and sets the error beside them; a successful one
    // clears the error.
    if (error.isEmpty())
        m_records = std::move(records);
    m_error = error;
    m_loading = false;
    Q_EMIT changed();
}

QCoro::Task<QVariantMap> AdminIpoPipeline::saveTask(QVariantMap fields, QString id)
{
    // A save during another resolves to an empty map, without even an "ok" key.
    if (m_saving)
        co_return QVariantMap();
    const std::optional<IpoPipelineModel> existing = find(id);
    const bool editing = !id.isEmpty();
    // A reread may have dropped the record since the form was opened. Without this stop, the edit
    // would go on with no existing record to build from.
    if (editing && !existing)
        co_return outcome(false, QStringLiteral("Error: this entry is no longer in the list"));
    const EntryOutcome built = buildEntry(fields, existing, m_clock.now());
    // Refused input returns before the saving flag is set; the message is empty and the reasons
    // are under "errors" and "dateError".
    if (!built.record) {
        QVariantMap result = outcome(false, QString());
        result.insert(QStringLiteral("errors"), built.errors);
        result.insert(QStringLiteral("dateError"), built.dateError);
        co_return result;
    }
    m_saving = true;
    Q_EMIT changed();
    QPointer<AdminIpoPipeline> self(this);
    QVariantMap result;
    try {
        if (editing) {
            QCoro::Task<> writing = m_repository.update(*built.record, built.cleared);
            co_await std::move(writing);
        } else {
            QCoro::Task<QString> writing = m_repository.create(*built.record);
            co_await std::move(writing);
        }
        result = outcome(true, editing ? QStringLiteral("Updated successfully") : QStringLiteral("Added successfully"));
    } catch (...) {
        result = outcome(false, QStringLiteral("Error: ") + errorText(std::current_exception()));
    }
    if (!self)
        co_return QVariantMap();
    m_saving = false;
    Q_EMIT changed();
    // The reread isn't awaited, so the caller gets the result while the list may still show the
    // old records.
    if (result.value(QStringLiteral("ok")).toBool())
        refreshTask();
    co_return result;
}

QCoro::Task<QVariantMap> AdminIpoPipeline::removeTask(QString id)
{
    if (id.isEmpty())
        co_return QVariantMap();
    QPointer<AdminIpoPipeline> self(this);
    QVariantMap result;
    try {
        QCoro::Task<> removing = m_repository.remove(id);
        co_await std::move(removing);
        result = outcome(true, QString());
    } catch (...) {
        result = outcome(false, QStringLiteral("Error: ") + errorText(std::current_exception()));
    }
    // The removal itself isn't undone when the object has gone; there is just no list left to
    // refresh, and the result is an empty map.
    if (!self)
        co_return QVariantMap();
    if (result.value(QStringLiteral("ok")).toBool())
        refreshTask();
    co_return result;
}

} // namespace tessaron

#include "moc_adminipopipeline.cpp"
