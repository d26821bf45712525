#pragma once

#include "features/ipo/ipopipelinemodel.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <qcorotask.h>

namespace tessaron {

class Firestore;

// A page of closed issues, newest close first, and where the next begins.
struct ClosedIssuePage {
    QList<IpoPipelineModel> issues;
    bool hasMore = false;
    // The last issue's id and close, the cursor of the next page.
    std::optional<IpoPipelineModel> last;
};

// The "ipo_pipeline" collection. "Active" issues close today (Nepal) or later,
// or have no closing date yet; "closed" ones closed before today.
class IpoPipelineRepository {
public:
    static constexpr int ClosedPageSize = 10;

    explicit IpoPipelineRepository(std::shared_ptr<Firestore> firestore);
    virtual ~IpoPipelineRepository();

    // Every record, the newest application first. Virtual so that tests
    // hold the replies.
    virtual QCoro::Task<QList<IpoPipelineModel>> fetchAll();
    // Sorted by opening date, undated last.
    virtual QCoro::Task<QList<IpoPipelineModel>> fetchActive(QDateTime todayStart);
    virtual QCoro::Task<ClosedIssuePage> fetchClosed(QDateTime todayStart, std::optional<IpoPipelineModel> after);

    // The staff's writes. `create` stores under a fresh random id (the
    // model's own is not used) and answers it; `update` leaves the fields the
    // form does not name as they are and empties the `cleared` ones. Each fails with "Failed to ... IPO pipeline
    // record: " and the cause.
    virtual QCoro::Task<QString> create(IpoPipelineModel record);
    virtual QCoro::Task<> update(IpoPipelineModel record, QStringList cleared);
    virtual QCoro::Task<> remove(QString id);

    // The stored form of a record: "createdAt" its own or the server's time,
    // "updatedAt" the server's; optional fields only when set.
    static QVariantMap toFirestore(const IpoPipelineModel &record);

    // The instant the Nepal day of `now` began.
    static QDateTime nepalDayStart(const QDateTime &now);

protected:
    IpoPipelineRepository() = default; // a test's fake

private:
    std::shared_ptr<Firestore> m_firestore;
};

} // namespace tessaron
