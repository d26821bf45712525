#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/listenerregistration.h"
#include "market/models/brokermodel.h"
#include "market/repositories/stockrepositoryproviders.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

namespace tessaron {

class DocumentSnapshot;
class Firestore;
class StockRepository;

// A "my_brokers" document as the console edits it; its id is the document's.
BrokerModel brokerFromDocument(const DocumentSnapshot &document);
// By "order" (a missing one counts as 0), then by name.
void sortByOrder(QList<BrokerModel> &brokers);

// The broker directory staff keep: the documents of "my_brokers" in their
// "order", following every change while watched, and the writes of the
// console's form, delete and order through the stock repository. The list
// shown is the one written, so an added, edited, deleted or reordered broker
// shows as soon as the database has it.
class AdminBrokers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AdminBrokersWatch")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // One map per broker: id, name, brokerCode, email, phone, address, website, order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // While an add, edit or order save runs.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    AdminBrokers(Firestore &firestore, StockRepository &repository, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    const QString &error() const { return m_error; }
    bool busy() const { return m_busy; }
    const QList<BrokerModel> &brokers() const { return m_brokers; }
    QVariantList rows() const;

    // `fields`: the form's six texts as typed; `id` "" to add. Resolves to
    // {"ok", "message"}; nothing is written when a required text is empty.
    Q_INVOKABLE QCoro::QmlTask save(const QVariantMap &fields, const QString &id);
    Q_INVOKABLE QCoro::QmlTask remove(const QString &id);
    // The ids in their new order: each gets its position as "order".
    Q_INVOKABLE QCoro::QmlTask saveOrder(const QStringList &ids);
    QCoro::Task<QVariantMap> saveTask(QVariantMap fields, QString id);
    QCoro::Task<QVariantMap> removeTask(QString id);
    QCoro::Task<QVariantMap> saveOrderTask(QStringList ids);

Q_SIGNALS:
    void changed();

private:
    void setBusy(bool busy);

    StockRepository &m_repository;
    bool m_loading = true;
    bool m_busy = false;
    QString m_error;
    QList<BrokerModel> m_brokers;
    ListenerRegistration m_listening;
};

inline const auto adminBrokersProvider = construct<AdminBrokers>(
    "adminBrokersProvider", ProviderLifetime::AutoDispose, firestoreProvider, stockRepositoryProvider);

// QML: AdminBrokersWatch { id: brokers } gives brokers.value.
class AdminBrokersWatch : public ProviderWatchOf<AdminBrokers> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AdminBrokers *value READ value NOTIFY valueChanged)
public:
    explicit AdminBrokersWatch(QObject *parent = nullptr) : ProviderWatchOf(adminBrokersProvider, parent) { }
};

} // namespace tessaron
