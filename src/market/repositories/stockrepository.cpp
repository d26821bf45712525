/*
 * Runs the admin's changes to the broker list as coroutines on Firestore. Each operation that has
 * something to write gets the database from firestore(), which throws when there is none, and then
 * awaits its write, so a failure reaches whoever awaits the task. The "order" field links the
 * operations: addBroker() continues from the highest value, and reorderBrokers() numbers the
 * entries again from 0.
 */
#include "market/repositories/stockrepository.h"

#include "core/firebase/fieldvalue.h"
#include "core/firebase/firestore.h"
#include "core/firebase/firestoreexception.h"

namespace tessaron {

namespace {

// Holds neither "order" nor a timestamp, so updateBroker() can send these fields without moving
// the entry; addBroker() inserts its own position.
QVariantMap contactFields(const BrokerModel &broker)
{
    return {
        {QStringLiteral("name"), broker.name},
        {QStringLiteral("email"), broker.email},
        {QStringLiteral("phone"), broker.phone},
        {QStringLiteral("brokerCode"), broker.brokerCode},
        {QStringLiteral("address"), broker.address},
        {QStringLiteral("website"), broker.website},
    };
}

bool hasId(const BrokerModel &broker)
{
    return broker.id && !broker.id->isEmpty();
}

} // namespace

StockRepository::StockRepository(Lazy<Firestore> firestore) : m_firestore(std::move(firestore)) { }

StockRepository::StockRepository() = default;

StockRepository::~StockRepository() = default;

Firestore &StockRepository::firestore() const
{
    // The optional is empty after the default constructor, and that case ends in the same
    // exception as a null database.
    Firestore *db = m_firestore ? m_firestore->get() : nullptr;
    if (!db)
        throw FirestoreException(
            QStringLiteral("unavailable"), QStringLiteral("no document database for the broker list"));
    return *db;
}

QCoro::Task<> StockRepository::addBroker(BrokerModel broker)
{
    Firestore &db = firestore();
    const CollectionReference brokers = db.collection(QString::fromLatin1(BrokersCollection));
    // Firestore leaves documents without an "order" field out of this query, so they don't affect
    // the new position.
    QCoro::Task<QuerySnapshot> querying
        = brokers.orderBy(QStringLiteral("order"), SortDirection::Descending).limit(1).get();
    const QuerySnapshot last = co_await std::move(querying);
    // An empty result keeps 0. A highest order of 4 gives 5, and a null order counts as 0 and
    // gives 1.
    qint64 position = 0;
    if (!last.isEmpty()) {
        const QVariant order = last.documents().first().value(QStringLiteral("order"));
        // Refuses a stored double or text, which toLongLong() would otherwise convert silently
        // into a position.
        if (order.isValid() && !order.isNull() && order.typeId() != QMetaType::LongLong)
            throw FirestoreException(QStringLiteral("invalid-argument"), QStringLiteral("\"order\" is not an integer"));
        position = (order.isNull() ? 0 : order.toLongLong()) + 1;
    }
    QVariantMap data = contactFields(broker);
    data.insert(QStringLiteral("order"), position);
    data.insert(QStringLiteral("createdAt"), FieldValue::serverTimestamp());
    QCoro::Task<DocumentReference> adding = brokers.add(data);
    co_await std::move(adding);
}

QCoro::Task<> StockRepository::updateBroker(BrokerModel broker)
{
    if (!hasId(broker))
        co_return;
    Firestore &db = firestore();
    QVariantMap fields = contactFields(broker);
    fields.insert(QStringLiteral("updatedAt"), FieldValue::serverTimestamp());
    QCoro::Task<> updating = db.doc(QString::fromLatin1(BrokersCollection), *broker.id).update(fields);
    co_await std::move(updating);
}

QCoro::Task<> StockRepository::deleteBroker(QString id)
{
    Firestore &db = firestore();
    QCoro::Task<> removing = db.doc(QString::fromLatin1(BrokersCollection), id).remove();
    co_await std::move(removing);
}

QCoro::Task<> StockRepository::reorderBrokers(QList<BrokerModel> brokers)
{
    Firestore &db = firestore();
    WriteBatch batch = db.batch();
    // The position is the index in the whole list, so an entry without an id still uses up a
    // number: with ids only at 0 and 2, the orders written are 0 and 2.
    for (qsizetype i = 0; i < brokers.size(); ++i) {
        if (hasId(brokers.at(i)))
            batch.update(db.doc(QString::fromLatin1(BrokersCollection), *brokers.at(i).id),
                {{QStringLiteral("order"), qint64(i)}});
    }
    // A batch is applied as a whole, so readers never see a half-numbered list.
    QCoro::Task<> committing = batch.commit();
    co_await std::move(committing);
}

} // namespace tessaron
