/*
 * Loads, saves and removes the signed-in user's strategies in Firestore. Each operation first asks
 * collectionPath() for the current user's collection; an empty path makes load() return an empty
 * list, remove() do nothing and save() throw. The id lives in the document's name, not in its
 * fields: documentOf() takes it out and load() puts it back before Strategy::fromJson(), which
 * refuses a map without one.
 */
#include "features/strategy_builder/strategystore.h"

#include "core/base/clock.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firestore.h"

#include <stdexcept>

namespace tessaron {

StrategyStore::StrategyStore(Firestore &firestore, FirebaseAuth &auth, Clock &clock)
    : m_firestore(&firestore), m_auth(&auth), m_clock(&clock)
{
}

QString StrategyStore::collectionPath() const
{
    const auto user = m_auth->currentUser();
    if (!user || user->uid.isEmpty())
        return {};
    // The user id is one segment too: doc() refuses anything else.
    return m_firestore->doc(QStringLiteral("users"), user->uid).path() + QStringLiteral("/strategies");
}

QVariantMap StrategyStore::documentOf(const Strategy &strategy, const QDateTime &now)
{
    QVariantMap fields = strategy.toJson();
    fields.remove(QStringLiteral("id"));
    // This replaces whatever toJson() wrote. The field has to be present because load() orders by
    // it, and Firestore leaves documents without the ordering field out of the result.
    fields.insert(QStringLiteral("createdAt"), storedStrategyTime(strategy.createdAt.value_or(now)));
    return fields;
}

QCoro::Task<QList<Strategy>> StrategyStore::load()
{
    const QString path = collectionPath();
    if (path.isEmpty())
        co_return {};
    const QuerySnapshot snapshot
        = co_await m_firestore->collection(path).orderBy(QStringLiteral("createdAt"), SortDirection::Descending).get();
    QList<Strategy> list;
    for (const DocumentSnapshot &document : snapshot.documents()) {
        QVariantMap fields = document.data();
        fields.insert(QStringLiteral("id"), document.id());
        if (std::optional<Strategy> strategy = Strategy::fromJson(fields))
            list.append(std::move(*strategy));
    }
    co_return list;
}

QCoro::Task<> StrategyStore::save(Strategy strategy)
{
    const QString path = collectionPath();
    // Thrown inside a coroutine, the error reaches the caller when the task is awaited, not at the
    // call itself.
    if (path.isEmpty())
        throw std::logic_error("not_signed_in");
    const DocumentReference document = m_firestore->doc(path, strategy.id);
    co_await document.set(documentOf(strategy, m_clock->now()));
}

QCoro::Task<> StrategyStore::remove(QString id)
{
    const QString path = collectionPath();
    if (path.isEmpty())
        co_return;
    const DocumentReference document = m_firestore->doc(path, id);
    co_await document.remove();
}

} // namespace tessaron
