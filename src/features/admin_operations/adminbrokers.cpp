/*
 * Keeps a sorted copy of the broker collection for QML and runs the writes that change it. A
 * listener opened in the constructor replaces the copy on each snapshot; saves, deletes and
 * reorders go to the repository and leave the copy alone, so their effect comes back through the
 * listener. Saving and reordering share one busy flag. Each coroutine holds a guarded pointer
 * across its await, because this object may be destroyed before the write ends.
 */
#include "features/admin_operations/adminbrokers.h"

#include "core/base/errortext.h"
#include "core/firebase/cloudfailure.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firestore.h"
#include "market/repositories/stockrepository.h"
#include "market/utils/jsonreaders.h"

#include <QPointer>

#include <algorithm>

namespace tessaron {

namespace {

QVariantMap outcome(bool ok, const QString &message)
{
    return {{QStringLiteral("ok"), ok}, {QStringLiteral("message"), message}};
}

} // namespace

BrokerModel brokerFromDocument(const DocumentSnapshot &document)
{
    BrokerModel broker;
    broker.id = document.id();
    broker.name = asString(document.value(QStringLiteral("name")));
    broker.brokerCode = asString(document.value(QStringLiteral("brokerCode")));
    broker.email = asString(document.value(QStringLiteral("email")));
    broker.phone = asString(document.value(QStringLiteral("phone")));
    broker.address = asString(document.value(QStringLiteral("address")));
    broker.website = asString(document.value(QStringLiteral("website")));
    // When asInt finds no number the broker gets 0 and so sorts ahead of one with 1.
    broker.order = asInt(document.value(QStringLiteral("order"))).value_or(0);
    broker.activeStatus = QStringLiteral("A");
    return broker;
}

// Orders 1 "Beta", 0 "delta", 0 "Alpha" come out as Alpha, delta, Beta. Brokers equal in both
// order and name keep their input order, which is what the stable sort is for.
void sortByOrder(QList<BrokerModel> &brokers)
{
    std::stable_sort(brokers.begin(), brokers.end(), [](const BrokerModel &a, const BrokerModel &b) {
        if (a.order != b.order)
            return a.order < b.order;
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
}

// Loading stays true until the first snapshot or error. m_listening is the last member declared,
// so it is destroyed first, before the list and the error text that the callbacks write.
AdminBrokers::AdminBrokers(Firestore &firestore, StockRepository &repository, QObject *parent)
    : QObject(parent), m_repository(repository)
{
    // No callback runs once the registration is gone, and it goes with this.
    m_listening = firestore.collection(QString::fromLatin1(StockRepository::BrokersCollection))
                      .listen(
                          [this](const QuerySnapshot &snapshot) {
                              // Each snapshot rebuilds the whole list, and it is sorted in a local
                              // before it replaces the member, so readers never see it half built.
                              QList<BrokerModel> brokers;
                              for (const DocumentSnapshot &document : snapshot.documents())
                                  brokers.append(brokerFromDocument(document));
                              sortByOrder(brokers);
                              m_brokers = std::move(brokers);
                              m_loading = false;
                              m_error.clear();
                              Q_EMIT changed();
                          },
                          [this](const FirebaseException &error) {
                              // The last list stays in place, so rows can be filled while an error
                              // is set; the next snapshot clears the error.
                              m_loading = false;
                              m_error = cloudCause(error);
                              Q_EMIT changed();
                          });
}

// The text keys match those saveTask reads, so a form can be filled from a row and sent back under
// the same names.
QVariantList AdminBrokers::rows() const
{
    QVariantList rows;
    for (const BrokerModel &broker : m_brokers)
        rows.append(QVariantMap {{QStringLiteral("id"), broker.idText()}, {QStringLiteral("name"), broker.name},
            {QStringLiteral("brokerCode"), broker.brokerCode}, {QStringLiteral("email"), broker.email},
            {QStringLiteral("phone"), broker.phone}, {QStringLiteral("address"), broker.address},
            {QStringLiteral("website"), broker.website}, {QStringLiteral("order"), broker.order}});
    return rows;
}

// Busy shares the one changed signal with the list, so bindings on rows are evaluated again too.
void AdminBrokers::setBusy(bool busy)
{
    m_busy = busy;
    Q_EMIT changed();
}

QCoro::QmlTask AdminBrokers::save(const QVariantMap &fields, const QString &id)
{
    return QCoro::QmlTask(saveTask(fields, id));
}

QCoro::QmlTask AdminBrokers::remove(const QString &id)
{
    return QCoro::QmlTask(removeTask(id));
}

QCoro::QmlTask AdminBrokers::saveOrder(const QStringList &ids)
{
    return QCoro::QmlTask(saveOrderTask(ids));
}

QCoro::Task<QVariantMap> AdminBrokers::saveTask(QVariantMap fields, QString id)
{
    // A key missing from the map reads as an empty text, so a missing required field is refused
    // like an empty one.
    auto text = [&fields](const char *key) { return fields.value(QString::fromLatin1(key)).toString(); };
    // As typed: spaces alone pass, and are stored trimmed to nothing.
    if (text("name").isEmpty() || text("email").isEmpty() || text("phone").isEmpty())
        co_return outcome(false, QStringLiteral("Please fill all required fields"));
    // A save during another save or a reorder is dropped with an empty map, which has no "ok" key,
    // instead of being reported as a failure.
    if (m_busy)
        co_return QVariantMap();
    const bool editing = !id.isEmpty();
    BrokerModel broker;
    if (editing)
        broker.id = id;
    broker.activeStatus = QStringLiteral("A");
    broker.name = text("name").trimmed();
    broker.brokerCode = text("brokerCode").trimmed();
    broker.email = text("email").trimmed();
    broker.phone = text("phone").trimmed();
    broker.address = text("address").trimmed();
    broker.website = text("website").trimmed();
    setBusy(true);
    QPointer<AdminBrokers> self(this);
    QVariantMap result;
    try {
        // The repository call sits inside the try as well, so an exception thrown before the await
        // is reported in the same way.
        QCoro::Task<> writing = editing ? m_repository.updateBroker(broker) : m_repository.addBroker(broker);
        co_await std::move(writing);
        result = outcome(true,
            editing ? QStringLiteral("Broker updated successfully") : QStringLiteral("Broker added successfully"));
    } catch (...) {
        result = outcome(false, QStringLiteral("Error: ") + errorText(std::current_exception()));
    }
    if (!self)
        co_return QVariantMap();
    // Reached after success and failure alike: a flag left set would block later saves and
    // reorders.
    setBusy(false);
    co_return result;
}

// An empty id answers with an empty map and writes nothing. The busy flag is neither checked nor
// set here.
QCoro::Task<QVariantMap> AdminBrokers::removeTask(QString id)
{
    if (id.isEmpty())
        co_return QVariantMap();
    QPointer<AdminBrokers> self(this);
    QVariantMap result;
    try {
        QCoro::Task<> removing = m_repository.deleteBroker(id);
        co_await std::move(removing);
        result = outcome(true, QStringLiteral("Broker deleted"));
    } catch (...) {
        result = outcome(false, QStringLiteral("Error deleting broker: ") + errorText(std::current_exception()));
    }
    if (!self)
        co_return QVariantMap();
    co_return result;
}

QCoro::Task<QVariantMap> AdminBrokers::saveOrderTask(QStringList ids)
{
    if (m_busy)
        co_return QVariantMap();
    QList<BrokerModel> ordered;
    // Position carries the order, so each broker needs only its id. An empty id still takes a
    // place: "b", "", "c" gives three entries with "c" at index 2.
    for (const QString &id : ids) {
        BrokerModel broker;
        if (!id.isEmpty())
            broker.id = id;
        ordered.append(broker);
    }
    setBusy(true);
    QPointer<AdminBrokers> self(this);
    QVariantMap result;
    try {
        QCoro::Task<> writing = m_repository.reorderBrokers(ordered);
        co_await std::move(writing);
        result = outcome(true, QStringLiteral("Order saved successfully"));
    } catch (...) {
        result = outcome(false, QStringLiteral("Error saving order: ") + errorText(std::current_exception()));
    }
    if (!self)
        co_return QVariantMap();
    setBusy(false);
    co_return result;
}

} // namespace tessaron

#include "moc_adminbrokers.cpp"
