/*
 * Fetches the open buying and selling interest through a cloud function, checks the untyped reply
 * and shows the first rows of each list. The notifier's constructor starts a load; fetch runs
 * fetchFrom, which awaits the service, and the service hands the raw reply to parseSupplyDemand.
 * Parsing reports a wrong type by throwing an AppException, which fetchFrom logs and passes on.
 * The coroutines hold shared pointers of their own, so they do not depend on the object that
 * started them.
 */
#include "features/home/supplydemand.h"

#include "core/base/applogger.h"
#include "core/errors/appexception.h"
#include "core/firebase/firebasefunctions.h"
#include "core/time/figureformat.h"
#include "features/home/marketbreadth.h"

#include <QVariantList>
#include <QVariantMap>

namespace tessaron {

namespace {

AppException failure(const QString &message)
{
    return AppException(AppExceptionKind::unknown, message);
}

QString typeName(const QVariant &value)
{
    // An invalid QVariant has no type name, so messages say "null" instead of ending in a blank.
    return value.isValid() ? QString::fromLatin1(value.typeName()) : QStringLiteral("null");
}

// Accepts integer types only; a double is refused even when its value is whole, such as 5.0.
bool isInteger(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

// A missing or null field reads as empty text. Another type throws, where toString() alone would
// quietly turn the number 5 into "5".
QString text(const QVariantMap &row, const QString &key)
{
    const QVariant value = row.value(key);
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() != QMetaType::QString)
        throw failure(QStringLiteral("\"%1\" is %2, not text").arg(key, typeName(value)));
    return value.toString();
}

// Missing or null counts as 0; anything else must already be an integer, so the text "12" throws
// instead of being converted.
qint64 count(const QVariantMap &row, const QString &key)
{
    const QVariant value = row.value(key);
    if (!value.isValid() || value.isNull())
        return 0;
    if (!isInteger(value))
        throw failure(QStringLiteral("\"%1\" is %2, not an integer").arg(key, typeName(value)));
    return value.toLongLong();
}

QList<SupplyDemandItem> items(const QVariantMap &data, const QString &key)
{
    const QVariant list = data.value(key);
    // An absent list is an empty one, so a reply may carry only supply or only demand.
    if (!list.isValid() || list.isNull())
        return {};
    if (list.typeId() != QMetaType::QVariantList)
        throw failure(QStringLiteral("Unexpected \"%1\": %2").arg(key, typeName(list)));
    QList<SupplyDemandItem> rows;
    for (const QVariant &element : list.toList()) {
        if (element.typeId() != QMetaType::QVariantMap)
            throw failure(QStringLiteral("Unexpected row in \"%1\": %2").arg(key, typeName(element)));
        const QVariantMap row = element.toMap();
        // Called for its type check alone: the id is not kept in the item, but one that is present
        // and not an integer throws.
        count(row, QStringLiteral("securityId"));
        rows.append({text(row, QStringLiteral("symbol")), text(row, QStringLiteral("securityName")),
            count(row, QStringLiteral("totalQuantity")), count(row, QStringLiteral("totalOrder"))});
    }
    return rows;
}

// Keeps the service: the notifier may be gone when the call resumes. A
// failure is logged here, since the home section only hides itself.
QCoro::Task<SupplyDemandResponse> fetchFrom(std::shared_ptr<SupplyDemandService> service)
{
    try {
        QCoro::Task<SupplyDemandResponse> call = service->getSupplyDemand();
        SupplyDemandResponse response = co_await std::move(call);
        co_return response;
    } catch (const AppException &error) {
        AppLogger::w(QStringLiteral("[SupplyDemand] Error: ") + error.message());
        // Rethrown so that the awaiting caller learns of the failure too; logging does not consume
        // it. AppException is caught first because its text comes from message().
        throw;
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("[SupplyDemand] Error: ") + QString::fromUtf8(error.what()));
        throw;
    }
}

} // namespace

QString formatSupplyDemandQuantity(qint64 value)
{
    return FigureFormat::compact(double(value));
}

QString SupplyDemandItem::quantityText() const
{
    return formatSupplyDemandQuantity(totalQuantity);
}

QString SupplyDemandItem::orderText() const
{
    return formatSupplyDemandQuantity(totalOrder);
}

SupplyDemandResponse parseSupplyDemand(const QVariant &result)
{
    if (result.typeId() != QMetaType::QVariantMap)
        throw failure(QStringLiteral("Unexpected response format: ") + typeName(result));
    const QVariantMap reply = result.toMap();
    // Only an explicit false is a refusal, reported with the server's own text when it has one. A
    // reply without "success" is read on.
    if (reply.value(QStringLiteral("success")) == QVariant(false)) {
        const QString error = reply.value(QStringLiteral("error")).toString();
        throw failure(error.isEmpty() ? QStringLiteral("Failed to fetch supply/demand data") : error);
    }
    const QVariant data = reply.value(QStringLiteral("data"));
    if (data.isValid() && !data.isNull() && data.typeId() != QMetaType::QVariantMap)
        throw failure(QStringLiteral("Unexpected \"data\": ") + typeName(data));
    // Missing or null "data" turns into an empty map here, so both lists come out empty and no
    // error is raised.
    const QVariantMap lists = data.toMap();
    return {items(lists, QStringLiteral("supplyList")), items(lists, QStringLiteral("demandList"))};
}

SupplyDemandService::SupplyDemandService(std::shared_ptr<FirebaseFunctions> functions)
    : m_functions(std::move(functions))
{
}

SupplyDemandService::~SupplyDemandService() = default;

QCoro::Task<SupplyDemandResponse> SupplyDemandService::getSupplyDemand()
{
    // A copy in the coroutine's frame keeps the functions object alive across the wait, even if
    // this service is destroyed meanwhile. Nothing after the co_await touches a member.
    const std::shared_ptr<FirebaseFunctions> functions = m_functions;
    QCoro::Task<QVariant> call = functions->httpsCallable(QStringLiteral("get_supply_demand")).call();
    const QVariant result = co_await std::move(call);
    co_return parseSupplyDemand(result);
}

SupplyDemandNotifier::SupplyDemandNotifier(std::shared_ptr<SupplyDemandService> service, QObject *parent)
    : ResultNotifier(parent), m_service(std::move(service))
{
    // Started from the body, when m_service is set and both row lists exist: fetch needs the first
    // and show the others.
    reload();
}

SupplyDemandNotifier::~SupplyDemandNotifier() = default;

QCoro::Task<SupplyDemandResponse> SupplyDemandNotifier::fetch()
{
    // Not a coroutine itself: it passes a copy of the shared pointer, so the returned task holds
    // no pointer to this notifier.
    return fetchFrom(m_service);
}

void SupplyDemandNotifier::show(const SupplyDemandResponse &response)
{
    // mid() copes with short lists: of 12 rows the first 5 are shown, of 3 all 3, in the reply's
    // order.
    m_demand.setRows(response.demandList.mid(0, ShownRows));
    m_supply.setRows(response.supplyList.mid(0, ShownRows));
}

} // namespace tessaron

#include "moc_supplydemand.cpp"
