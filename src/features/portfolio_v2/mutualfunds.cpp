/*
 * Reads the signed-in user's mutual-fund holdings from Firestore and publishes those of the
 * selected portfolio. The notifier reloads on each selection change, the repository queries and
 * sorts, and fromJson turns a document into a holding. Text and number fields are strict and throw
 * on a wrong kind, while dates fall back to none. A failure is logged in the repository, thrown
 * on, and ends up in the notifier's state.
 */
#include "features/portfolio_v2/mutualfunds.h"

#include "core/base/applogger.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firestore.h"
#include "core/firebase/timestamp.h"
#include "market/models/jsonreaderror.h"

#include <algorithm>

namespace tessaron {
namespace {

// A key missing from the map gives an invalid variant and a stored null gives a null one; both
// count as absent.
bool isAbsent(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// Bool is left out on purpose of the type list, so numberField refuses true instead of reading it
// as 1.
bool isWholeNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

QString textField(const QVariantMap &json, const QString &key)
{
    const QVariant value = json.value(key);
    if (isAbsent(value))
        return {};
    if (value.typeId() != QMetaType::QString)
        throw JsonReadError(key, QStringLiteral("MutualFundHolding: not a text"));
    return value.toString();
}

Decimal numberField(const QVariantMap &json, const QString &key)
{
    const QVariant value = json.value(key);
    if (isAbsent(value))
        return {};
    // Integers skip the double path, which cannot hold every whole number above 2^53 exactly.
    if (isWholeNumber(value))
        return Decimal::fromInt(value.toLongLong());
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        // A double that has no Decimal form falls through to the throw below.
        if (const auto exact = Decimal::fromDouble(value.toDouble()))
            return *exact;
    }
    throw JsonReadError(key, QStringLiteral("MutualFundHolding: not a number"));
}

// A store timestamp, an ISO-8601 text (none when unreadable) or milliseconds
// since the epoch; anything else is none.
std::optional<QDateTime> dateField(const QVariantMap &json, const QString &key)
{
    const QVariant value = json.value(key);
    if (isAbsent(value))
        return std::nullopt;
    // Milliseconds are read as UTC: 1709596800000 is midnight UTC on March 5, 2024.
    if (isWholeNumber(value))
        return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
    if (value.typeId() == QMetaType::QString || value.canConvert<Timestamp>() || value.typeId() == QMetaType::QDateTime)
        return timestampToDateTime(value);
    // Unlike the text and number readers, a wrong kind does not throw here, so an odd date cannot
    // fail the whole read.
    return std::nullopt;
}

} // namespace

MutualFundHolding MutualFundHolding::fromJson(const QVariantMap &json)
{
    MutualFundHolding h;
    h.id = textField(json, QStringLiteral("id"));
    h.portfolioId = textField(json, QStringLiteral("portfolioId"));
    h.fundName = textField(json, QStringLiteral("fundName"));
    // Checked first so that a missing code stays unset; textField alone would turn it into an
    // empty text.
    if (!isAbsent(json.value(QStringLiteral("schemeCode"))))
        h.schemeCode = textField(json, QStringLiteral("schemeCode"));
    h.units = numberField(json, QStringLiteral("units"));
    h.avgCost = numberField(json, QStringLiteral("avgCost"));
    h.manualNav = numberField(json, QStringLiteral("manualNav"));
    h.navAsOf = dateField(json, QStringLiteral("navAsOf"));
    h.createdAt = dateField(json, QStringLiteral("createdAt"));
    return h;
}

QVariantMap MutualFundHolding::toJson() const
{
    // Amounts leave as doubles, so a Decimal with more digits than a double holds does not come
    // back identical.
    QVariantMap json {
        {QStringLiteral("id"), id},
        {QStringLiteral("portfolioId"), portfolioId},
        {QStringLiteral("fundName"), fundName},
        {QStringLiteral("units"), units.toDouble()},
        {QStringLiteral("avgCost"), avgCost.toDouble()},
        {QStringLiteral("manualNav"), manualNav.toDouble()},
    };
    if (schemeCode)
        json.insert(QStringLiteral("schemeCode"), *schemeCode);
    if (navAsOf)
        json.insert(QStringLiteral("navAsOf"), QVariant::fromValue(Timestamp::fromDateTime(*navAsOf)));
    if (createdAt)
        json.insert(QStringLiteral("createdAt"), QVariant::fromValue(Timestamp::fromDateTime(*createdAt)));
    return json;
}

MutualFundRepository::MutualFundRepository(Firestore &firestore, FirebaseAuth &auth)
    : m_firestore(&firestore), m_auth(&auth)
{
}

QCoro::Task<QList<MutualFundHolding>> MutualFundRepository::getFunds(QString portfolioId)
{
    const auto user = m_auth->currentUser();
    // A missing user and a user with an empty uid are treated alike. The check must precede the
    // query, whose path is built from the uid.
    const QString uid = user ? user->uid : QString();
    if (uid.isEmpty())
        co_return {};
    QList<MutualFundHolding> funds;
    try {
        const QuerySnapshot answer = co_await m_firestore->collection(QStringLiteral("users/%1/mutualFunds").arg(uid))
                                         .where(QStringLiteral("portfolioId"), FilterOperator::Equal, portfolioId)
                                         .get();
        for (const DocumentSnapshot &document : answer.documents()) {
            QVariantMap fields = document.data();
            // Inserted after the document's own fields, so the document's id replaces any stored
            // "id" field.
            fields.insert(QStringLiteral("id"), document.id());
            // One malformed document throws and fails the read for the whole portfolio.
            funds.append(MutualFundHolding::fromJson(fields));
        }
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching mutual funds"), QString::fromUtf8(error.what()));
        // Thrown on after logging, so the caller can tell a failed read from an empty portfolio.
        throw;
    }
    // An undated holding counts as 0, the epoch, and so sorts after later dates. The stable sort
    // keeps equal dates in the order the query returned them.
    const auto millis = [](const MutualFundHolding &h) { return h.createdAt ? h.createdAt->toMSecsSinceEpoch() : 0; };
    std::stable_sort(funds.begin(), funds.end(),
        [&millis](const MutualFundHolding &a, const MutualFundHolding &b) { return millis(a) > millis(b); });
    co_return funds;
}

MutualFundsNotifier::MutualFundsNotifier(
    MutualFundRepository &repository, SelectedPortfolioIdNotifier &selection, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_selection(selection)
{
    // Connected before the first reload, so later selection changes lead to a new read.
    connect(&m_selection, &SelectedPortfolioIdNotifier::changed, this, [this] { reload(); });
    reload();
}

QCoro::Task<> MutualFundsNotifier::load()
{
    const std::optional<QString> id = m_selection.selectedId();
    if (!id) {
        // With no selection the pending call is cancelled first, so an answer for the former
        // portfolio does not refill the cleared list.
        m_call.cancel();
        m_funds.clear();
        finishWith(QString());
        co_return;
    }
    auto result = co_await m_call.run(this, m_repository.getFunds(*id));
    if (!result)
        co_return;
    // On failure the earlier holdings stay in place; finish() gets the result either way.
    if (result->ok())
        m_funds = result->value();
    finish(*result);
}

} // namespace tessaron

#include "moc_mutualfunds.cpp"
