/*
 * Fetches the scan rows of a zone over REST and shows them through a notifier, whose load awaits
 * the repository and swaps the rows in when the reply is a success.
 */
#include "features/examplescan/examplescan.h"

#include "core/errors/appexception.h"

#include <QJsonArray>

namespace tessaron {

// `zone` comes by value so that the coroutine's frame keeps its own copy across the co_await.
QCoro::Task<QList<ExampleScanRow>> ExampleScanRepository::scan(QString zone)
{
    QCoro::Task<RestResponse> call = m_client->get(QStringLiteral("/api/scans/rsi"), {{QStringLiteral("zone"), zone}});
    const RestResponse response = co_await std::move(call);
    if (response.statusCode != 200 || !response.data.isObject())
        throw AppException::fromStatusCode(response.statusCode);
    QList<ExampleScanRow> rows;
    // A missing "rows", or one that is no array, reads as an empty array: the scan is then empty,
    // not failed.
    for (const QJsonValue &item : response.data[u"rows"].toArray())
        rows.append({item[u"symbol"].toString(), item[u"rsi"].toDouble()});
    co_return rows;
}

ExampleScanNotifier::ExampleScanNotifier(ExampleScanRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

void ExampleScanNotifier::setZone(const QString &zone)
{
    if (zone == m_zone)
        return;
    m_zone = zone;
    notify();
    reload();
}

QCoro::Task<> ExampleScanNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.scan(m_zone));
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok())
        m_rows.setRows(result->value());
    finish(*result);
}

} // namespace tessaron

#include "moc_examplescan.cpp"
