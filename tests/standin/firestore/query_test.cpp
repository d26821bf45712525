#include "firestorefixture.h"

namespace tessaron::standin::test {
namespace {

// Holds the seeded data and the request helpers. They are protected because TEST_F derives a class
// from this one for each test and calls them from there.
class QueryTest : public FirestoreFixture {
protected:
    // GoogleTest calls this before each test. The base class is set up first because seed()
    // belongs to it.
    void SetUp() override
    {
        FirestoreFixture::SetUp();
        // Paper settlements of one user, with gaps and mixed kinds on purpose.
        seed(QStringLiteral("users/u1/paper_settlements/a"),
            R"({"status": "pending", "units": 10, "symbol": "NABIL", "tags": ["x", "y"], "rank": 3})");
        // The only settled document and the only fractional number, so it separates status filters
        // and turns a sum over units into a double.
        seed(QStringLiteral("users/u1/paper_settlements/b"),
            R"({"status": "settled", "units": 2.5, "symbol": "HDL", "tags": ["y"], "rank": 1})");
        // Has neither tags nor rank. It shares units 10 with a, so only the name can order the
        // two, and it must vanish from whatever sorts or filters by rank.
        seed(QStringLiteral("users/u1/paper_settlements/c"), R"({"status": "pending", "units": 10, "symbol": "ADBL"})");
        // Its units are text, which numeric ranges and sums must pass over. Its tags are empty but
        // present, so sorting by tags keeps it while no array filter matches it.
        seed(QStringLiteral("users/u1/paper_settlements/d"),
            R"({"status": "pending", "units": "ten", "symbol": "NICA", "tags": [], "rank": 2})");
        // Null is a stored value, unlike a missing field: this document can be found by status or
        // units being null, but not through symbol or tags, which it lacks.
        seed(QStringLiteral("users/u1/paper_settlements/e"), R"({"status": null, "units": null, "rank": 4})");
    }

    // Returns the whole response, so tests that expect a refusal can look at the status code;
    // tests that only want ids go through run().
    FirestoreResponse query(const QString &structuredQuery, const QByteArray &parent = "documents/users/u1")
    {
        // The fragment lands after a comma inside structuredQuery, so it must be one or more
        // complete JSON members without a leading or trailing comma. An empty fragment would leave
        // a dangling comma and break the JSON.
        const QByteArray body
            = QStringLiteral(R"({"structuredQuery": {"from": [{"collectionId": "paper_settlements"}], %1}})")
                  .arg(structuredQuery)
                  .toUtf8();
        return call(QStringLiteral("POST"), parent + ":runQuery", body);
    }

    QStringList run(const QString &structuredQuery) { return ids(query(structuredQuery)); }
};

// Reversing the order also reverses the tie-break by name: a and c both hold 10, so they come as
// a, c ascending and c, a descending. With status then rank, c drops out although it has a status,
// because every ordered field must be present. The last row has no orderBy at all, yet its range
// filter on rank sorts by rank: d (2), a (3), e (4).
TEST_F(QueryTest, OrderBy_LeavesOutDocumentsWithoutTheFieldAndSortsAcrossKinds)
{
    const struct {
        QString query;
        QStringList expected;
    } cases[] = {
        // null < numbers (2.5 < 10 == 10, the name breaks the tie) < texts; without the field a document drops out.
        {R"("orderBy": [{"field": {"fieldPath": "units"}}])", {"e", "b", "a", "c", "d"}},
        {R"("orderBy": [{"field": {"fieldPath": "units"}, "direction": "DESCENDING"}])", {"d", "c", "a", "b", "e"}},
        {R"("orderBy": [{"field": {"fieldPath": "rank"}}])", {"b", "d", "a", "e"}},
        {R"("orderBy": [{"field": {"fieldPath": "status"}}, {"field": {"fieldPath": "rank"}, "direction": "DESCENDING"}])",
            {"e", "a", "d", "b"}},
        {R"("orderBy": [{"field": {"fieldPath": "__name__"}, "direction": "DESCENDING"}])", {"e", "d", "c", "b", "a"}},
        {R"("where": {"fieldFilter": {"field": {"fieldPath": "rank"}, "op": "GREATER_THAN", "value": {"integerValue": "1"}}})",
            {"d", "a", "e"}},
    };
    // EXPECT_EQ does not stop the loop, so one run reports all failing rows, each with its query
    // text.
    for (const auto &c : cases)
        EXPECT_EQ(run(c.query), c.expected) << c.query.toStdString();
}

// Equality, IN and array filters leave the order to the document name. NOT_EQUAL, NOT_IN and
// ranges order by the filtered field instead, which is why LESS_THAN "I" gives c (ADBL) before b
// (HDL), and NOT_IN gives c (ADBL) before a (NABIL). NOT_IN also skips e, which has no symbol, and
// a null in its list makes it match nothing. Filtering by __name__ needs a referenceValue with the
// full resource path, not the bare id.
TEST_F(QueryTest, FieldFilters_MatchAsTheDatabaseDoes)
{
    const struct {
        const char *op;
        const char *field;
        const char *value;
        QStringList expected;
    } cases[] = {
        {"EQUAL", "status", R"({"stringValue": "pending"})", {"a", "c", "d"}},
        {"EQUAL", "units", R"({"doubleValue": 10.0})", {"a", "c"}},
        {"EQUAL", "status", R"({"nullValue": null})", {"e"}},
        // Missing fields never match, not even "not equal".
        {"NOT_EQUAL", "rank", R"({"integerValue": "3"})", {"b", "d", "e"}},
        // Ranges compare numbers with numbers only: the text "ten" and null stay out.
        {"GREATER_THAN_OR_EQUAL", "units", R"({"integerValue": "3"})", {"a", "c"}},
        {"LESS_THAN", "symbol", R"({"stringValue": "I"})", {"c", "b"}},
        {"ARRAY_CONTAINS", "tags", R"({"stringValue": "y"})", {"a", "b"}},
        {"IN", "symbol", R"({"arrayValue": {"values": [{"stringValue": "HDL"}, {"stringValue": "NICA"}]}})",
            {"b", "d"}},
        {"ARRAY_CONTAINS_ANY", "tags", R"({"arrayValue": {"values": [{"stringValue": "x"}, {"stringValue": "z"}]}})",
            {"a"}},
        {"NOT_IN", "symbol", R"({"arrayValue": {"values": [{"stringValue": "HDL"}, {"stringValue": "NICA"}]}})",
            {"c", "a"}},
        {"NOT_IN", "symbol", R"({"arrayValue": {"values": [{"nullValue": null}]}})", {}},
        {"EQUAL", "__name__",
            R"({"referenceValue": "projects/demo/databases/(default)/documents/users/u1/paper_settlements/c"})", {"c"}},
    };
    for (const auto &c : cases) {
        // The value goes in without quotes because it is already a JSON object, while path and
        // operator are quoted here. Passing all three to one arg() call fills the places in a
        // single pass, so inserted text is not searched for further place markers.
        const QString where
            = QStringLiteral(R"("where": {"fieldFilter": {"field": {"fieldPath": "%1"}, "op": "%2", "value": %3}})")
                  .arg(QLatin1String(c.field), QLatin1String(c.op), QLatin1String(c.value));
        EXPECT_EQ(run(where), c.expected) << c.op << " " << c.field << " " << c.value;
    }
}

// Status leaves a, c and d; units equal to 10 removes d, whose units are text; IS_NOT_NULL on rank
// then removes c, because a missing field does not count as "not null". Only a remains.
TEST_F(QueryTest, CompositeAndUnaryFilters_AllMustHold)
{
    EXPECT_EQ(run(R"("where": {"compositeFilter": {"op": "AND", "filters": [
        {"fieldFilter": {"field": {"fieldPath": "status"}, "op": "EQUAL", "value": {"stringValue": "pending"}}},
        {"fieldFilter": {"field": {"fieldPath": "units"}, "op": "EQUAL", "value": {"integerValue": "10"}}},
        {"unaryFilter": {"field": {"fieldPath": "rank"}, "op": "IS_NOT_NULL"}}]}})"),
        QStringList({"a"}));
    EXPECT_EQ(
        run(R"("where": {"unaryFilter": {"field": {"fieldPath": "units"}, "op": "IS_NULL"}})"), QStringList({"e"}));
}

// An inequality sorts by its field even when it sits in a single branch, so documents without that
// field drop out whichever branch they match. ADBL or rank above 2 matches c through its symbol,
// but c has no rank, leaving a (3) and e (4). Likewise the last row comes as b (1), a (3), not in
// name order.
TEST_F(QueryTest, OrFilters_MatchAnyBranchAndNestWithAnd)
{
    const QString pending
        = R"({"fieldFilter": {"field": {"fieldPath": "status"}, "op": "EQUAL", "value": {"stringValue": "pending"}}})";
    const QString rankOne
        = R"({"fieldFilter": {"field": {"fieldPath": "rank"}, "op": "EQUAL", "value": {"integerValue": "1"}}})";
    const QString symbolAdbl
        = R"({"fieldFilter": {"field": {"fieldPath": "symbol"}, "op": "EQUAL", "value": {"stringValue": "ADBL"}}})";
    const QString rankAboveTwo
        = R"({"fieldFilter": {"field": {"fieldPath": "rank"}, "op": "GREATER_THAN", "value": {"integerValue": "2"}}})";
    // Takes finished filter objects, including results of its own, which is how the nested AND and
    // OR cases are built. Both arguments go into one arg() call, so text from nested filters is
    // left untouched.
    const auto op = [](const char *name, const QStringList &filters) {
        return QStringLiteral(R"({"compositeFilter": {"op": "%1", "filters": [%2]}})")
            .arg(QLatin1String(name), filters.join(QLatin1Char(',')));
    };
    const struct {
        QString where;
        QStringList expected;
    } cases[] = {
        {op("OR", {rankOne, symbolAdbl}), {"b", "c"}},
        {op("OR", {pending}), {"a", "c", "d"}},
        // An inequality in one branch orders the whole result by its field.
        {op("OR", {symbolAdbl, rankAboveTwo}), {"a", "e"}},
        {op("AND", {pending, op("OR", {rankOne, symbolAdbl, rankAboveTwo})}), {"a"}},
        {op("OR", {op("AND", {pending, rankAboveTwo}), rankOne}), {"b", "a"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(run(QStringLiteral(R"("where": %1)").arg(c.where)), c.expected) << c.where.toStdString();

    // The database takes at most 30 terms in disjunctive normal form: an AND of ORs multiplies out.
    const auto in = [](int first, int count) {
        // Builds count consecutive integers from first on: in(0, 15) lists 0 to 14. Starting the
        // second list at 100 keeps the two free of shared values, so the number of terms does not
        // depend on how duplicates are treated.
        QStringList values;
        for (int i = first; i < first + count; ++i)
            values.append(QStringLiteral(R"({"integerValue": "%1"})").arg(i));
        return QStringLiteral(
            R"({"fieldFilter": {"field": {"fieldPath": "rank"}, "op": "IN", "value": {"arrayValue": {"values": [%1]}}}})")
            .arg(values.join(QLatin1Char(',')));
    };
    // Each pair sits on both sides of the limit. Under OR the terms add up: 15 + 15 = 30 passes,
    // 15 + 16 = 31 fails. Under AND they multiply: 2 x 15 = 30 passes, 2 x 16 = 32 fails.
    const struct {
        QString where;
        int status;
    } limits[] = {
        {op("OR", {in(0, 15), in(100, 15)}), 200},
        {op("OR", {in(0, 15), in(100, 16)}), 400},
        {op("AND", {op("OR", {rankOne, symbolAdbl}), in(0, 15)}), 200},
        {op("AND", {op("OR", {rankOne, symbolAdbl}), in(0, 16)}), 400},
    };
    for (const auto &c : limits)
        EXPECT_EQ(query(QStringLiteral(R"("where": %1)").arg(c.where)).status, c.status) << c.where.toStdString();
}

// With "before" true a cursor stands just ahead of the given position, otherwise just behind it.
// So startAt 2 without it skips d and begins at a, while endAt 3 without it still includes a. A
// cursor may carry one value more than orderBy, a document reference for the implicit order by
// name. In the descending case the full order is d, c, a, b, e, and a cursor at 10 and c continues
// with a, although both hold 10.
TEST_F(QueryTest, Cursors_OffsetAndLimit_PageThroughTheOrder)
{
    // Sorting by rank gives b (1), d (2), a (3), e (4); c is absent. All rows of the table cut
    // their pages from this list.
    const QString order = QStringLiteral(R"("orderBy": [{"field": {"fieldPath": "rank"}}])");
    const struct {
        QString extra;
        QStringList expected;
    } cases[] = {
        {R"("startAt": {"values": [{"integerValue": "2"}], "before": true})", {"d", "a", "e"}},
        {R"("startAt": {"values": [{"integerValue": "2"}]})", {"a", "e"}},
        {R"("endAt": {"values": [{"integerValue": "3"}], "before": true})", {"b", "d"}},
        {R"("endAt": {"values": [{"integerValue": "3"}]})", {"b", "d", "a"}},
        {R"("offset": 1, "limit": 2)", {"d", "a"}},
        {R"("limit": {"value": 1})", {"b"}},
        {R"("startAt": {"values": [{"integerValue": "3"}, {"referenceValue": "projects/demo/databases/(default)/documents/users/u1/paper_settlements/a"}]})",
            {"e"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(run(order + QLatin1Char(',') + c.extra), c.expected) << c.extra.toStdString();

    // A cursor after the last document of a descending order.
    EXPECT_EQ(run(R"("orderBy": [{"field": {"fieldPath": "units"}, "direction": "DESCENDING"}],
                     "startAt": {"values": [{"integerValue": "10"}, {"referenceValue": "projects/demo/databases/(default)/documents/users/u1/paper_settlements/c"}]})"),
        QStringList({"a", "b", "e"}));
}

// The search covers collections of that name at any depth below users/u1, so z is found inside a
// portfolio. The pending document of u2 would match the filter too and shows that the parent still
// bounds the search. Results follow the full path, and "paper_settlements" sorts before
// "portfolios", so z comes last.
TEST_F(QueryTest, CollectionGroupUnderOwnDocument_FindsNestedCollections)
{
    seed(QStringLiteral("users/u1/portfolios/p1/paper_settlements/z"), R"({"status": "pending"})");
    seed(QStringLiteral("users/u2/paper_settlements/other"), R"({"status": "pending"})");
    const QByteArray body
        = R"({"structuredQuery": {"from": [{"collectionId": "paper_settlements", "allDescendants": true}],
        "where": {"fieldFilter": {"field": {"fieldPath": "status"}, "op": "EQUAL", "value": {"stringValue": "pending"}}}}})";
    EXPECT_EQ(
        ids(call(QStringLiteral("POST"), "documents/users/u1:runQuery", body)), QStringList({"a", "c", "d", "z"}));
}

TEST_F(QueryTest, EmptyResult_AnswersOneReadTimeRow)
{
    const FirestoreResponse response = query(
        R"("where": {"fieldFilter": {"field": {"fieldPath": "status"}, "op": "EQUAL", "value": {"stringValue": "cancelled"}}})");
    // These two checks are fatal because the following ones read the first row. Without a row, the
    // check that "document" is absent would pass for the wrong reason.
    ASSERT_EQ(response.status, 200);
    ASSERT_EQ(response.body.array().size(), 1);
    EXPECT_TRUE(response.body.array().first().toObject().contains(QLatin1String("readTime")));
    EXPECT_FALSE(response.body.array().first().toObject().contains(QLatin1String("document")));
}

TEST_F(QueryTest, Count_HonoursFiltersOrdersAndLimit)
{
    // Returns the count as text, since Firestore's JSON carries 64-bit integers as strings. If any
    // level of the answer is missing, the chain of lookups ends in an empty string, so an error
    // response cannot pass for a count of "0".
    const auto count = [&](const QString &query) {
        const QByteArray body = QStringLiteral(R"({"structuredAggregationQuery": {"structuredQuery": {
            "from": [{"collectionId": "paper_settlements"}], %1}, "aggregations": [{"alias": "n", "count": {}}]}})")
                                    .arg(query)
                                    .toUtf8();
        const FirestoreResponse response = call(QStringLiteral("POST"), "documents/users/u1:runAggregationQuery", body);
        return response.body.array()
            .first()
            .toObject()
            .value(QLatin1String("result"))
            .toObject()
            .value(QLatin1String("aggregateFields"))
            .toObject()
            .value(QLatin1String("n"))
            .toObject()
            .value(QLatin1String("integerValue"))
            .toString();
    };
    EXPECT_EQ(
        count(
            R"("where": {"fieldFilter": {"field": {"fieldPath": "rank"}, "op": "GREATER_THAN", "value": {"integerValue": "1"}}})"),
        QStringLiteral("3"));
    // Ordering drops documents without the field from the count as well. a, b and d have tags, and
    // the empty array of d counts as present.
    EXPECT_EQ(count(R"("orderBy": [{"field": {"fieldPath": "tags"}}])"), QStringLiteral("3"));
    EXPECT_EQ(count(R"("limit": 2)"), QStringLiteral("2"));
    EXPECT_EQ(
        count(
            R"("where": {"fieldFilter": {"field": {"fieldPath": "symbol"}, "op": "EQUAL", "value": {"stringValue": "none"}}})"),
        QStringLiteral("0"));
}

TEST_F(QueryTest, SumAndAverage_OfTheNumbersAFieldHolds)
{
    // Returns only the aggregateFields object as text, so rows compare values without the rest of
    // the response. The status check is not fatal because a fatal GoogleTest assertion needs a
    // function that returns void.
    const auto aggregate = [&](const char *aggregations, const QByteArray &parent = "documents/users/u1") {
        const QByteArray body = QStringLiteral(R"({"structuredAggregationQuery": {"structuredQuery": {
            "from": [{"collectionId": "paper_settlements"}]}, "aggregations": [%1]}})")
                                    .arg(QLatin1String(aggregations))
                                    .toUtf8();
        const FirestoreResponse response = call(QStringLiteral("POST"), parent + ":runAggregationQuery", body);
        EXPECT_EQ(response.status, 200) << response.body.toJson().toStdString();
        return text(response.body.array()
                        .first()
                        .toObject()
                        .value(QLatin1String("result"))
                        .toObject()
                        .value(QLatin1String("aggregateFields"))
                        .toObject());
    };
    // These two sit under their own portfolio. The queries do not ask for all descendants, so the
    // sums and the count of 5 taken directly under users/u1 stay unaffected.
    seed(QStringLiteral("users/u1/portfolios/big/paper_settlements/b1"), R"({"units": 9223372036854775807})");
    seed(QStringLiteral("users/u1/portfolios/big/paper_settlements/b2"), R"({"units": 9223372036854775807})");
    // Worked values: rank gives 3 + 1 + 2 + 4 = 10 and 10 / 4 = 2.5; units give 10 + 2.5 + 10 =
    // 22.5 and 22.5 / 3 = 7.5, so the average divides by the numbers found, not by the five
    // documents. With no numbers at all the sum is integer 0 but the average is null.
    const struct {
        const char *aggregations;
        const char *expected;
        // Rows that leave this out query the five shared documents; only the overflow row names
        // another parent.
        QByteArray parent = "documents/users/u1";
    } cases[] = {
        // Integers stay integers; the text "ten", null and a missing field are passed over.
        {R"({"alias": "s", "sum": {"field": {"fieldPath": "rank"}}})", R"({"s":{"integerValue":"10"}})"},
        {R"({"alias": "s", "sum": {"field": {"fieldPath": "units"}}})", R"({"s":{"doubleValue":22.5}})"},
        {R"({"alias": "a", "avg": {"field": {"fieldPath": "rank"}}})", R"({"a":{"doubleValue":2.5}})"},
        {R"({"alias": "a", "avg": {"field": {"fieldPath": "units"}}})", R"({"a":{"doubleValue":7.5}})"},
        {R"({"alias": "s", "sum": {"field": {"fieldPath": "none"}}}, {"alias": "a", "avg": {"field": {"fieldPath": "none"}}})",
            R"({"a":{"nullValue":null},"s":{"integerValue":"0"}})"},
        {R"({"alias": "n", "count": {}}, {"alias": "s", "sum": {"field": {"fieldPath": "rank"}}})",
            R"({"n":{"integerValue":"5"},"s":{"integerValue":"10"}})"},
        // An overflowing integer sum becomes a double.
        {R"({"alias": "s", "sum": {"field": {"fieldPath": "units"}}})", R"({"s":{"doubleValue":18446744073709552000}})",
            "documents/users/u1/portfolios/big"},
    };
    // The expected text is parsed and written out again, so both sides are compared in the same
    // notation.
    for (const auto &c : cases)
        EXPECT_EQ(aggregate(c.aggregations, c.parent), text(json(c.expected))) << c.aggregations;

    // In turn: a sum without a field, an unknown aggregation, an alias used twice, and six
    // aggregations in one request, one more than Firestore accepts.
    const char *refused[] = {
        R"({"alias": "s", "sum": {}})",
        R"({"alias": "m", "max": {"field": {"fieldPath": "rank"}}})",
        R"({"alias": "a", "count": {}}, {"alias": "a", "avg": {"field": {"fieldPath": "rank"}}})",
        R"({"count": {}}, {"count": {}}, {"count": {}}, {"count": {}}, {"count": {}}, {"count": {}})",
    };
    for (const char *aggregations : refused) {
        const QByteArray body = QStringLiteral(R"({"structuredAggregationQuery": {"structuredQuery": {
            "from": [{"collectionId": "paper_settlements"}]}, "aggregations": [%1]}})")
                                    .arg(QLatin1String(aggregations))
                                    .toUtf8();
        EXPECT_EQ(call(QStringLiteral("POST"), "documents/users/u1:runAggregationQuery", body).status, 400)
            << aggregations;
    }
}

// Two cursor rows depend on the missing orderBy: only the implicit order by name remains, so two
// values are one too many, and a single value must be a reference, not a string. The IN rows
// differ in that one has no array and the other an empty one.
TEST_F(QueryTest, MalformedQueries_AreInvalidArguments)
{
    const char *cases[] = {
        R"("where": {"fieldFilter": {"field": {"fieldPath": "x"}, "op": "LIKE", "value": {"stringValue": "a"}}})",
        R"("where": {"fieldFilter": {"field": {"fieldPath": "x"}, "op": "IN", "value": {"stringValue": "a"}}})",
        R"("where": {"fieldFilter": {"field": {"fieldPath": "x"}, "op": "IN", "value": {"arrayValue": {}}}})",
        R"("where": {"compositeFilter": {"op": "OR", "filters": []}})",
        R"("where": {"fieldFilter": {"field": {"fieldPath": ""}, "op": "EQUAL", "value": {"nullValue": null}}})",
        R"("orderBy": [{"field": {"fieldPath": "x"}, "direction": "UP"}])",
        R"("startAt": {"values": [{"integerValue": "1"}, {"integerValue": "2"}]})",
        R"("startAt": {"values": [{"stringValue": "a"}]})",
        R"("limit": -1)",
        R"("offset": 1.5)",
    };
    for (const char *c : cases) {
        const FirestoreResponse response = query(QString::fromUtf8(c));
        EXPECT_EQ(response.status, 400) << c;
        // Besides the HTTP code, the error's status name is checked, since clients can tell errors
        // apart by it.
        EXPECT_EQ(status(response), QStringLiteral("INVALID_ARGUMENT")) << c;
    }
    // Combines two errors in one request: the parent is a collection instead of a document, and
    // the body has no structuredQuery.
    EXPECT_EQ(call(QStringLiteral("POST"), "documents/users:runQuery", "{}").status, 400);
}

} // namespace
} // namespace tessaron::standin::test
