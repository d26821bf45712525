#pragma once

#include "features/ipo/ipopipelinemodel.h"

#include <QDateTime>
#include <QList>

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

    // Virtual so that tests hold the replies.
    virtual QCoro::Task<QList<IpoPipelineModel>> fetchAll();
    // Sorted by opening date, undated last.
    virtual QCoro::Task<QList<IpoPipelineModel>> fetchActive(QDateTime todayStart);
    virtual QCoro::Task<ClosedIssuePage> fetchClosed(QDateTime todayStart, std::optional<IpoPipelineModel> after);

    // The instant the Nepal day of `now` began.
    static QDateTime nepalDayStart(const QDateTime &now);

protected:
    IpoPipelineRepository() = default; // a test's fake

private:
    std::shared_ptr<Firestore> m_firestore;
};

} // namespace tessaron
