#include "market/repositories/stockliststream.h"

namespace tessaron {

StockListStream::StockListStream(QObject *parent) : QObject(parent) { }

StockListStream::~StockListStream() = default;

void StockListStream::publish(QList<StockModel> list)
{
    if (m_ended)
        return;
    m_latest = std::move(list);
    Q_EMIT published(*m_latest);
}

void StockListStream::fail(const QString &message)
{
    if (!m_ended)
        Q_EMIT failed(message);
}

void StockListStream::end()
{
    if (m_ended)
        return;
    m_ended = true;
    Q_EMIT ended();
}

} // namespace tessaron

#include "moc_stockliststream.cpp"
