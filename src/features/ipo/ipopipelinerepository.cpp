/*
 * Reads and writes the IPO issues of one Firestore collection. Apart from the full list, reads are
 * split around the start of the Nepal day: current and undated issues in one list, closed ones in
 * pages that follow a cursor. Callers get that boundary from nepalDayStart() and pass the same one
 * with each page of a run. Writes go out in the form toFirestore() builds, and their failures are
 * rethrown with a readable prefix, while read failures pass on as they come.
 */
#include "features/ipo/ipopipelinerepository.h"

#include "core/base/errortext.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firestore.h"
#include "core/firebase/timestamp.h"
#include "core/time/markettime.h"

#include <QTimeZone>
#include <QUuid>

#include <algorithm>
#include <stdexcept>

namespace tessaron {

namespace {

const QString Collection = QStringLiteral("ipo_pipeline");

// Keeps the snapshot's order, which fetchClosed() relies on to find its last issue.
QList<IpoPipelineModel> readAll(const QuerySnapshot &snapshot)
{
    QList<IpoPipelineModel> issues;
    for (const DocumentSnapshot &doc : snapshot.documents())
        issues.append(IpoPipelineModel::fromFirestore(doc));
    return issues;
}

QVariant stamp(const QDateTime &instant)
{
    return QVariant::fromValue(Timestamp::fromDateTime(instant));
}

// Whole amounts stay whole numbers in the store.
QVariant number(const Decimal &value)
{
    // An amount of 100 is stored as the integer 100, one of 100.5 as a double; the division is
    // exact because the fraction was just found to be zero.
    if (value.rounded(0) == value)
        return QVariant::fromValue(qint64(value.count() / Decimal::Scale));
    return value.toDouble();
}

[[noreturn]] void fail(const char *what, const std::exception_ptr &cause)
{
    // The cause is added after arg(), so a percent sign in its text is not taken for a place
    // marker.
    const QString text = QStringLiteral("Failed to %1 IPO pipeline record: ").arg(QLatin1String(what));
    throw std::runtime_error((text + errorText(cause)).toStdString());
}

// Dated issues come before undated ones, then the earlier opening, then the id. The id breaks
// ties, so equal dates come out the same way on each fetch.
bool opensEarlier(const IpoPipelineModel &a, const IpoPipelineModel &b)
{
    if (a.openingDate.has_value() != b.openingDate.has_value())
        return a.openingDate.has_value();
    if (a.openingDate && *a.openingDate != *b.openingDate)
        return *a.openingDate < *b.openingDate;
    return a.id < b.id;
}

// The newest application first; a record without one last.
bool appliedLater(const IpoPipelineModel &a, const IpoPipelineModel &b)
{
    // An invalid QDateTime sorts before any valid one, which puts undated records at the end of a
    // descending order.
    const QDateTime none;
    return a.applicationDate.value_or(none) > b.applicationDate.value_or(none);
}

} // namespace

IpoPipelineRepository::IpoPipelineRepository(std::shared_ptr<Firestore> firestore) : m_firestore(std::move(firestore))
{
}

IpoPipelineRepository::~IpoPipelineRepository() = default;

QVariantMap IpoPipelineRepository::toFirestore(const IpoPipelineModel &record)
{
    QVariantMap form {{QStringLiteral("symbol"), record.symbol}, {QStringLiteral("company"), record.company},
        {QStringLiteral("sector"), record.sector}, {QStringLiteral("units"), record.units},
        {QStringLiteral("amount"), number(record.amount)}, {QStringLiteral("issueManager"), record.issueManager},
        {QStringLiteral("type"), ipotype::name(record.type)},
        {QStringLiteral("createdAt"), record.createdAt ? stamp(*record.createdAt) : FieldValue::serverTimestamp()},
        {QStringLiteral("updatedAt"), FieldValue::serverTimestamp()},
        {QStringLiteral("createdBy"), record.createdBy.isEmpty() ? QVariant() : QVariant(record.createdBy)},
        {QStringLiteral("issuePrice"), number(record.issuePrice)},
        {QStringLiteral("priceMax"), number(record.priceMax)}, {QStringLiteral("minApplyUnits"), record.minApplyUnits},
        {QStringLiteral("maxApplyUnits"), record.maxApplyUnits},
        {QStringLiteral("subscriptionPercent"), record.subscriptionPercent}, {QStringLiteral("eps"), record.eps},
        {QStringLiteral("bookValue"), record.bookValue}, {QStringLiteral("promoterPercent"), record.promoterPercent},
        {QStringLiteral("publicPercent"), record.publicPercent}};
    // An absent date adds no key, so an update leaves the stored date alone unless the key is
    // named as cleared.
    const std::pair<const char *, const std::optional<QDateTime> *> dates[] {
        {"applicationDate", &record.applicationDate}, {"dateOfSebon", &record.dateOfSebon},
        {"openingDate", &record.openingDate}, {"closingDate", &record.closingDate},
        {"allotmentDate", &record.allotmentDate}, {"listingDate", &record.listingDate}};
    for (const auto &[key, date] : dates) {
        if (*date)
            form.insert(QLatin1String(key), stamp(**date));
    }
    if (!record.exchange.isEmpty())
        form.insert(QStringLiteral("exchange"), record.exchange);
    if (!record.registrar.isEmpty())
        form.insert(QStringLiteral("registrar"), record.registrar);
    if (record.categories)
        form.insert(QStringLiteral("categories"), *record.categories);
    return form;
}

// The record is taken by value because the coroutine may still need it after the caller's own is
// gone.
QCoro::Task<QString> IpoPipelineRepository::create(IpoPipelineModel record)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    try {
        co_await m_firestore->doc(Collection, id).set(toFirestore(record));
    } catch (...) {
        fail("create", std::current_exception());
    }
    co_return id;
}

QCoro::Task<> IpoPipelineRepository::update(IpoPipelineModel record, QStringList cleared)
{
    QVariantMap form = toFirestore(record);
    // No author is written over a stored one; an emptied field is written
    // empty, so the record reads without it and the undated lists find it.
    if (record.createdBy.isEmpty())
        form.remove(QStringLiteral("createdBy"));
    // Runs after the form is filled, so a key that has both a value and a place in the cleared
    // list ends up null.
    for (const QString &key : cleared)
        form.insert(key, QVariant());
    try {
        co_await m_firestore->doc(Collection, record.id).update(form);
    } catch (...) {
        fail("update", std::current_exception());
    }
}

QCoro::Task<> IpoPipelineRepository::remove(QString id)
{
    try {
        co_await m_firestore->doc(Collection, id).remove();
    } catch (...) {
        fail("delete", std::current_exception());
    }
}

QDateTime IpoPipelineRepository::nepalDayStart(const QDateTime &now)
{
    // At 19:00 UTC on 5 January it is 00:45 on the 6th in Nepal, so the result is 18:15 UTC on the
    // 5th.
    const QDate day = MarketTime::toNepal(now).date();
    return QDateTime(day, QTime(0, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds).toUTC();
}

QCoro::Task<QList<IpoPipelineModel>> IpoPipelineRepository::fetchAll()
{
    const QuerySnapshot snapshot = co_await m_firestore->collection(Collection).get();
    QList<IpoPipelineModel> issues = readAll(snapshot);
    // Sorted here rather than by the store, which would leave out a record
    // that has no application date.
    std::stable_sort(issues.begin(), issues.end(), appliedLater);
    co_return issues;
}

QCoro::Task<QList<IpoPipelineModel>> IpoPipelineRepository::fetchActive(QDateTime todayStart)
{
    const auto collection = m_firestore->collection(Collection);
    const QuerySnapshot current = co_await collection
                                      .where(QStringLiteral("closingDate"), FilterOperator::GreaterThanOrEqual,
                                          QVariant::fromValue(Timestamp::fromDateTime(todayStart)))
                                      .get();
    // A range filter does not match null, so issues with a null close need their own query; none
    // can be in both results.
    const QuerySnapshot undated
        = co_await collection.where(QStringLiteral("closingDate"), FilterOperator::Equal, QVariant()).get();
    QList<IpoPipelineModel> issues = readAll(current) + readAll(undated);
    std::sort(issues.begin(), issues.end(), opensEarlier);
    co_return issues;
}

QCoro::Task<ClosedIssuePage> IpoPipelineRepository::fetchClosed(
    QDateTime todayStart, std::optional<IpoPipelineModel> after)
{
    // Asks for 11 to show 10: an eleventh proves that more remain, and the next page fetches it
    // again. Ten or fewer mean the end.
    Query query = m_firestore->collection(Collection)
                      .where(QStringLiteral("closingDate"), FilterOperator::LessThan,
                          QVariant::fromValue(Timestamp::fromDateTime(todayStart)))
                      .orderBy(QStringLiteral("closingDate"), SortDirection::Descending)
                      .limit(ClosedPageSize + 1);
    // A cursor without a close cannot be placed in this order, so the first page is read instead.
    if (after && after->closingDate) {
        // The last issue shown, as the cursor document: its close and its name.
        const DocumentSnapshot cursor(Collection + QLatin1Char('/') + after->id, true,
            {{QStringLiteral("closingDate"), QVariant::fromValue(Timestamp::fromDateTime(*after->closingDate))}});
        // Issues may close at the same instant; the name in the cursor's path keeps them apart, so
        // none is repeated or skipped.
        query = query.startAfter(cursor);
    }
    const QuerySnapshot snapshot = co_await query.get();
    ClosedIssuePage page;
    page.issues = readAll(snapshot);
    page.hasMore = page.issues.size() > ClosedPageSize;
    if (page.hasMore)
        page.issues.resize(ClosedPageSize);
    // Taken after the cut, so the cursor is the tenth issue; with the dropped eleventh as cursor,
    // the next page would skip it.
    if (!page.issues.isEmpty())
        page.last = page.issues.last();
    co_return page;
}

} // namespace tessaron
