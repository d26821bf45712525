/*
 * Loads broker holdings for one sector, or for all, through a callable and keeps them in the
 * notifier's list model. A load passes from fetchHoldings(), or from a refresh, through load() to
 * the repository and comes back either as rows or as an error text. The sector is stored in the
 * notifier before the call starts, because load() takes it from there. LatestCall gives no result
 * to a load that a newer one has overtaken, so such a load leaves the state alone.
 */
#include "features/broker_holdings/brokerholdings.h"

#include "core/base/applogger.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firebasefunctions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

namespace tessaron {

namespace {

const QString kFunction = QStringLiteral("get_broker_holdings");

// Keeps the repository's client: the notifier may be gone when the call resumes.
QCoro::Task<BrokerHoldingsResult> fetchFrom(std::shared_ptr<FirebaseFunctions> functions, QVariantMap args)
{
    try {
        // A reply for every symbol is large: it is read from its text in one pass.
        QCoro::Task<QByteArray> call = functions->httpsCallable(kFunction).callForText(args);
        const QByteArray result = co_await std::move(call);
        co_return BrokerHoldingsResult::fromReplyText(result);
    } catch (...) {
        AppLogger::e(QStringLiteral("[BrokerHoldings] Error fetching broker holdings: ")
            + brokerHoldingsErrorText(std::current_exception()));
        // Thrown on after the log line, since load() needs the failure itself to set the error
        // text.
        throw;
    }
}

} // namespace

QString brokerHoldingsErrorText(const std::exception_ptr &error)
{
    // An exception_ptr shows its type only when rethrown, so error must not be null.
    // BrokerHoldingsException derives from std::exception and has to be caught before it, or its
    // "Exception: " form would be lost.
    try {
        std::rethrow_exception(error);
    } catch (const BrokerHoldingsException &e) {
        return e.toString();
    } catch (const FirebaseException &e) {
        return e.toString();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

BrokerHoldingsResult parseBrokerHoldings(const QVariant &result)
{
    if (result.typeId() != QMetaType::QVariantMap)
        throw BrokerHoldingFormatError("The reply is not an object");
    // Goes back to text so that fromReplyText() alone decides what counts as a refusal or a
    // malformed reply.
    return BrokerHoldingsResult::fromReplyText(
        QJsonDocument(QJsonObject::fromVariantMap(result.toMap())).toJson(QJsonDocument::Compact));
}

BrokerHoldingRepository::BrokerHoldingRepository(std::shared_ptr<FirebaseFunctions> functions)
    : m_functions(std::move(functions))
{
}

BrokerHoldingRepository::~BrokerHoldingRepository() = default;

QCoro::Task<BrokerHoldingsResult> BrokerHoldingRepository::fetchBrokerHoldings(std::optional<QString> sector)
{
    QVariantMap args;
    if (sector && !sector->isEmpty())
        args.insert(QStringLiteral("sector"), *sector);
    return fetchFrom(m_functions, std::move(args));
}

BrokerHoldingsNotifier::BrokerHoldingsNotifier(BrokerHoldingRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    // The first read starts the one automatic load, of all sectors.
    reload();
}

QStringList BrokerHoldingsNotifier::periodLabels() const
{
    QStringList labels;
    for (BrokerHoldingPeriod period : kBrokerHoldingPeriods)
        labels << shortLabel(period);
    return labels;
}

QCoro::Task<> BrokerHoldingsNotifier::fetchHoldings(std::optional<QString> sector)
{
    m_sector = std::move(sector);
    setLoading(true);
    // Announced before the wait, so the new sector shows while the previous rows are still in
    // place.
    notify();
    co_await load();
}

QCoro::QmlTask BrokerHoldingsNotifier::updateSector(const QString &sector)
{
    return fetchHoldings(sector.isEmpty() ? std::nullopt : std::optional<QString>(sector));
}

QCoro::Task<> BrokerHoldingsNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.fetchBrokerHoldings(m_sector));
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok()) {
        m_holdings.setRows(std::move(result->value().holdings));
        finishWith({});
    } else {
        finishWith(brokerHoldingsErrorText(result->failure()));
    }
}

} // namespace tessaron

#include "moc_brokerholdings.cpp"
