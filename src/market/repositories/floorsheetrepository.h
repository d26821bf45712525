#pragma once

#include "core/network/rest/restclient.h"
#include "market/models/floorsheetpage.h"
#include "market/models/floorsheetquery.h"

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

// What one floor-sheet page is asked with; empty texts are not sent.
struct FloorSheetRequest {
    QString buyerMemberId;
    QString date;
    QString sellerMemberId;
    std::optional<FloorSheetSort> sort;
    QString symbol;
};

// Pages of the floor sheet from "/api/floor-sheet", 100 trades a page.
class FloorSheetRepository {
public:
    static constexpr int PageSize = 100;

    explicit FloorSheetRepository(std::shared_ptr<RestClient> client);
    virtual ~FloorSheetRepository();

    // Throws FetchStatusError for an unusable reply, TooManyRowsError for a
    // page past maxReplyRows() (logged) and the call's AppException for a
    // failed call (logged). Virtual so that tests can answer it when they
    // choose.
    virtual QCoro::Task<FloorSheetResult> fetchFloorSheet(int page, FloorSheetRequest request = {});

    static RestQuery queryFor(int page, const FloorSheetRequest &request);
    // Fails only for a page past maxReplyRows().
    static FloorSheetResult parseFloorSheetResponse(const QJsonObject &body)
    {
        return FloorSheetResult::fromResponse(body);
    }

private:
    std::shared_ptr<RestClient> m_client;
};

} // namespace tessaron
