#pragma once

#include "core/firebase/firestore.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <deque>
#include <optional>

namespace tessaron {

class Clock;

// An in-memory document database. Values are stored as the real database
// would give them back (integers as qint64, times as Timestamp); server time
// stamps take the injected clock's time. Tests can make operations fail and
// hold them pending.
class FakeFirestore final : public QObject, public Firestore {
    Q_OBJECT
public:
    enum class Operation { Get, Set, Update, Delete };

    struct Write {
        Operation operation;
        QString path;
        QVariantMap data; // as given, placeholders included
        bool merge = false;
    };

    explicit FakeFirestore(Clock &clock, QObject *parent = nullptr);

    // Set-up and inspection of stored documents (no failures, no holding).
    void putDocument(const QString &path, const QVariantMap &data);
    std::optional<QVariantMap> document(const QString &path) const;
    QStringList paths() const { return m_documents.keys(); }

    // The next operation of that kind fails with the code (in order given).
    void failNext(Operation operation, const QString &code, const QString &message = {});
    // Every operation fails with the code until cleared with "".
    void setFailAll(const QString &code);

    // Operations started while held wait until released.
    void hold() { m_held = true; }
    void release();
    int pendingOperations() const { return m_pending; }

    int count(Operation operation) const { return m_counts.value(operation); }
    const QList<Write> &writes() const { return m_writes; }

    QCoro::Task<DocumentSnapshot> getDocument(QString path) override;
    QCoro::Task<> setDocument(QString path, QVariantMap data, SetOptions options) override;
    QCoro::Task<> updateDocument(QString path, QVariantMap fields) override;
    QCoro::Task<> deleteDocument(QString path) override;

Q_SIGNALS:
    void released();

private:
    QCoro::Task<> begin(Operation operation, const QString &path);
    QVariantMap normalised(const QVariantMap &data) const;

    Clock &m_clock;
    QMap<QString, QVariantMap> m_documents;
    QMap<Operation, std::deque<std::pair<QString, QString>>> m_failures;
    QString m_failAll;
    bool m_held = false;
    int m_pending = 0;
    QMap<Operation, int> m_counts;
    QList<Write> m_writes;
};

} // namespace tessaron
