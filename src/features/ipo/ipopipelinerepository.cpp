#include "features/ipo/ipopipelinerepository.h"

#include "core/firebase/firestore.h"
#include "core/firebase/timestamp.h"
#include "core/time/markettime.h"

#include <QTimeZone>

#include <algorithm>

namespace tessaron {

namespace {

const QString Collection = QStringLiteral("ipo_pipeline");

QList<IpoPipelineModel> readAll(const QuerySnapshot &snapshot)
{
    QList<IpoPipelineModel> issues;
    for (const DocumentSnapshot &doc : snapshot.documents())
        issues.append(IpoPipelineModel::fromFirestore(doc));
    return issues;
}

bool opensEarlier(const IpoPipelineModel &a, const IpoPipelineModel &b)
{
    if (a.openingDate.has_value() != b.openingDate.has_value())
        return a.openingDate.has_value();
    if (a.openingDate && *a.openingDate != *b.openingDate)
        return *a.openingDate < *b.openingDate;
    return a.id < b.id;
}

} // namespace

IpoPipelineRepository::IpoPipelineRepository(std::shared_ptr<Firestore> firestore) : m_firestore(std::move(firestore))
{
}

IpoPipelineRepository::~IpoPipelineRepository() = default;

QDateTime IpoPipelineRepository::nepalDayStart(const QDateTime &now)
{
    const QDate day = MarketTime::toNepal(now).date();
    return QDateTime(day, QTime(0, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds).toUTC();
}

QCoro::Task<QList<IpoPipelineModel>> IpoPipelineRepository::fetchAll()
{
    const QuerySnapshot snapshot = co_await m_firestore->collection(Collection).get();
    co_return readAll(snapshot);
}

QCoro::Task<QList<IpoPipelineModel>> IpoPipelineRepository::fetchActive(QDateTime todayStart)
{
    const auto collection = m_firestore->collection(Collection);
    const QuerySnapshot current = co_await collection
                                      .where(QStringLiteral("closingDate"), FilterOperator::GreaterThanOrEqual,
                                          QVariant::fromValue(Timestamp::fromDateTime(todayStart)))
                                      .get();
    const QuerySnapshot undated
        = co_await collection.where(QStringLiteral("closingDate"), FilterOperator::Equal, QVariant()).get();
    QList<IpoPipelineModel> issues = readAll(current) + readAll(undated);
    std::sort(issues.begin(), issues.end(), opensEarlier);
    co_return issues;
}

QCoro::Task<ClosedIssuePage> IpoPipelineRepository::fetchClosed(
    QDateTime todayStart, std::optional<IpoPipelineModel> after)
{
    Query query = m_firestore->collection(Collection)
                      .where(QStringLiteral("closingDate"), FilterOperator::LessThan,
                          QVariant::fromValue(Timestamp::fromDateTime(todayStart)))
                      .orderBy(QStringLiteral("closingDate"), SortDirection::Descending)
                      .limit(ClosedPageSize + 1);
    if (after && after->closingDate) {
        // The last issue shown, as the cursor document: its close and its name.
        const DocumentSnapshot cursor(Collection + QLatin1Char('/') + after->id, true,
            {{QStringLiteral("closingDate"), QVariant::fromValue(Timestamp::fromDateTime(*after->closingDate))}});
        query = query.startAfter(cursor);
    }
    const QuerySnapshot snapshot = co_await query.get();
    ClosedIssuePage page;
    page.issues = readAll(snapshot);
    page.hasMore = page.issues.size() > ClosedPageSize;
    if (page.hasMore)
        page.issues.resize(ClosedPageSize);
    if (!page.issues.isEmpty())
        page.last = page.issues.last();
    co_return page;
}

} // namespace tessaron
