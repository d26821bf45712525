/*
 * Writes or removes six fields on one document per call. A save builds the fields first and merges
 * them in a single set; a clear reads the document, drops the six keys and writes the rest back on
 * condition that nothing changed since the read. Both log a failure and rethrow it as a
 * std::runtime_error that carries the cause's text. The keys are spelled out in holdingFields and
 * again in holdingKeys, so the two lists must change together.
 */
#include "features/market_tools/holdinginfo.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/firebase/firestore.h"
#include "core/firebase/timestamp.h"
#include "core/firebase/writebatch.h"

#include <stdexcept>

namespace tessaron {

namespace {

const QString StocksCollection = QStringLiteral("stocks");

QVariant dateValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return QVariant::fromValue(Timestamp::fromDateTime(value.toDateTime()));
    // A missing date becomes an explicit null, so the merge overwrites an older stored date;
    // leaving the key out would keep it.
    if (!value.isValid())
        return QVariant::fromValue(nullptr);
    return value;
}

// Missing and null values both take `zero`, whose type matters: qint64(0) keeps a count an integer
// and 0.0 keeps a percentage a double. Any other value passes through unchecked.
QVariant orZero(const QVariant &value, const QVariant &zero)
{
    return !value.isValid() || value.isNull() ? zero : value;
}

// The six fields as written (built outside the coroutines, whose string
// literals in braced lists GCC 12 miscompiles).
QVariantMap holdingFields(const QVariantMap &info)
{
    return {
        {QStringLiteral("holdingListedDate"), dateValue(info.value(QStringLiteral("holdingListedDate")))},
        {QStringLiteral("holdingPublicShares"), orZero(info.value(QStringLiteral("holdingPublicShares")), qint64(0))},
        {QStringLiteral("holdingPublicSharePercent"),
            orZero(info.value(QStringLiteral("holdingPublicSharePercent")), 0.0)},
        {QStringLiteral("holdingPromoterShares"),
            orZero(info.value(QStringLiteral("holdingPromoterShares")), qint64(0))},
        {QStringLiteral("holdingPromoterSharePercent"),
            orZero(info.value(QStringLiteral("holdingPromoterSharePercent")), 0.0)},
        {QStringLiteral("holdingUnlockingDate"), dateValue(info.value(QStringLiteral("holdingUnlockingDate")))},
    };
}

QString symbolOf(const QVariantMap &info)
{
    const QVariant symbol = info.value(QStringLiteral("symbol"));
    // The type is tested because toString() would convert: a number 123 would become "123" and a
    // missing key an empty id.
    if (symbol.metaType() != QMetaType::fromType<QString>())
        throw std::invalid_argument("\"symbol\" must be a text");
    return symbol.toString();
}

} // namespace

const QStringList &HoldingInfoRepository::holdingKeys()
{
    // Built on first use and kept for the rest of the run, so the returned reference stays valid.
    static const QStringList keys {QStringLiteral("holdingListedDate"), QStringLiteral("holdingPublicShares"),
        QStringLiteral("holdingPublicSharePercent"), QStringLiteral("holdingPromoterShares"),
        QStringLiteral("holdingPromoterSharePercent"), QStringLiteral("holdingUnlockingDate")};
    return keys;
}

HoldingInfoRepository::HoldingInfoRepository(std::shared_ptr<Firestore> firestore) : m_firestore(std::move(firestore))
{
}

HoldingInfoRepository::~HoldingInfoRepository() = default;

QCoro::Task<> HoldingInfoRepository::save(QVariantMap info)
{
    try {
        // Inside the try, so a bad symbol is logged and reworded like a refused write, before
        // anything is sent.
        const QString symbol = symbolOf(info);
        const QVariantMap fields = holdingFields(info);
        // The symbol is one segment: a typed "A/B" cannot reach another document.
        co_await m_firestore->doc(StocksCollection, symbol).set(fields, SetOptions {true});
        AppLogger::i(QStringLiteral("Saved holding info for: ") + symbol);
    } catch (...) {
        const QString text = errorText(std::current_exception());
        AppLogger::e(QStringLiteral("Error saving holding info"), text);
        throw std::runtime_error(("Failed to save holding info: " + text).toStdString());
    }
}

QCoro::Task<> HoldingInfoRepository::clearHoldingInfo(QString symbol)
{
    // The repository goes with its page; the store outlives it.
    const std::shared_ptr<Firestore> firestore = m_firestore;
    try {
        const DocumentReference document = firestore->doc(StocksCollection, symbol);
        const DocumentSnapshot snapshot = co_await document.get();
        // Thrown inside the try as well, so the caller gets the same wrapped error as for a failed
        // commit.
        if (!snapshot.exists())
            throw std::runtime_error("not-found: no document of " + symbol.toStdString());
        // The document without the six fields, written only over the version
        // read, so a change made meanwhile is never overwritten.
        QVariantMap rest = snapshot.data();
        // Removing a key that the map lacks does nothing, so a document with only some of the six
        // fields works too.
        for (const QString &key : holdingKeys())
            rest.remove(key);
        WriteBatch batch = firestore->batch();
        // Without the merge option the set replaces the whole document, which is what makes the
        // dropped keys disappear; a merge would leave them stored.
        batch.set(document, rest, {}, Precondition::updatedAt(snapshot.updateTime()));
        co_await batch.commit();
        AppLogger::i(QStringLiteral("Cleared holding info: ") + symbol);
    } catch (...) {
        const QString text = errorText(std::current_exception());
        AppLogger::e(QStringLiteral("Error clearing holding info"), text);
        throw std::runtime_error(("Failed to clear holding info: " + text).toStdString());
    }
}

} // namespace tessaron
