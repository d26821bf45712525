#pragma once

#include "core/state/gadgetlist.h"
#include "features/portfolio_transactions/transactionrow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class TransactionsNotifier;

// The history page's face of one symbol's transactions: their rows in the
// store's order (newest first), the notifier's loading and error, and the
// delete of one row.
class TransactionHistoryView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TransactionsNotifier *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
public:
    explicit TransactionHistoryView(QObject *parent = nullptr);

    TransactionsNotifier *source() const;
    void setSource(TransactionsNotifier *source);
    GadgetListModel *rows() { return &m_rows; }
    const QList<TransactionRow> &rowList() const { return m_rows.rows(); }
    bool loading() const;
    QString error() const;
    bool isEmpty() const { return m_rows.size() == 0; }

    // Deletes the row's transaction; the failure's message ("Failed to
    // delete: " and the cause), empty on success.
    QCoro::Task<QString> remove(QString transactionId);
    Q_INVOKABLE QCoro::QmlTask removeTask(const QString &transactionId) { return remove(transactionId); }
    // Reads the transactions again without waiting.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void sourceChanged();
    void changed();

private:
    void update();

    QPointer<TransactionsNotifier> m_source;
    GadgetList<TransactionRow> m_rows {&TransactionRow::id};
};

} // namespace tessaron
