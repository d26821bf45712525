/*
 * Mirrors a TransactionsNotifier into a list of rows for QML. Every state change of the source
 * rebuilds the rows and emits one changed signal, which also covers loading, error and isEmpty.
 * Deleting and reloading go to the source and do not touch the rows here.
 */
#include "features/portfolio_transactions/transactionhistory.h"

#include "market/portfolio_state/classicportfolio.h"

#include <exception>

namespace tessaron {

TransactionHistoryView::TransactionHistoryView(QObject *parent) : QObject(parent) { }

TransactionsNotifier *TransactionHistoryView::source() const
{
    return m_source;
}

void TransactionHistoryView::setSource(TransactionsNotifier *source)
{
    if (source == m_source)
        return;
    // Without this the former source would go on triggering update().
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source)
        connect(m_source, &StateNotifier::stateChanged, this, &TransactionHistoryView::update);
    // Fills the rows before sourceChanged is emitted; a null source leaves them empty.
    update();
    Q_EMIT sourceChanged();
}

bool TransactionHistoryView::loading() const
{
    return m_source && m_source->loading();
}

QString TransactionHistoryView::error() const
{
    return m_source ? m_source->error() : QString();
}

void TransactionHistoryView::update()
{
    QList<TransactionRow> rows;
    if (m_source) {
        for (const StockTransaction &transaction : m_source->transactions())
            rows.append(TransactionRow(transaction));
    }
    m_rows.setRows(std::move(rows));
    Q_EMIT changed();
}

QCoro::Task<QString> TransactionHistoryView::remove(QString transactionId)
{
    // Keeps to the source the delete began with, even if setSource runs during the wait.
    QPointer<TransactionsNotifier> source = m_source;
    if (!source)
        co_return QStringLiteral("Failed to delete: no transactions");
    // Holds a copy, since the source's list may be replaced while the delete is awaited.
    std::optional<StockTransaction> found;
    for (const StockTransaction &transaction : source->transactions()) {
        if (transaction.id == transactionId)
            found = transaction;
    }
    if (!found)
        co_return QStringLiteral("Failed to delete: the transaction is no longer listed");
    try {
        co_await source->deleteTransaction(*found);
    } catch (const std::exception &error) {
        co_return QStringLiteral("Failed to delete: ") + QString::fromUtf8(error.what());
    }
    co_return QString();
}

void TransactionHistoryView::reload()
{
    if (m_source) {
        // The task is dropped, not awaited; the outcome shows through stateChanged.
        auto running = m_source->refresh();
        Q_UNUSED(running);
    }
}

} // namespace tessaron

#include "moc_transactionhistory.cpp"
