/*
 * Checks how REST replies turn into values, first by calling the decoder directly and then by
 * sending requests through a real client to a scripted local server. The direct tests cover the
 * choice of worker thread, the JSON the parser accepts and the content types that count as JSON.
 * The fixture tests queue replies per path, run one call to its end and read the outcome, which
 * holds either a response or a failure. A reply has to be queued before the request that will
 * fetch it.
 */
#include "resttesting.h"

#include "core/network/rest/jsonreplydecoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace tessaron;
using namespace tessaron::test;
using Kind = AppExceptionKind;

namespace {

class RestDecodingTest : public RestFixture<SystemClock> { };

// Builds rows that differ in their fields, so a lost or reordered row breaks the comparison. Row
// 3, for example, is SYM3 with ltp 103.5 and volume 30.
QJsonArray manyRows(int count)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject {{"symbol", QStringLiteral("SYM%1").arg(i)}, {"ltp", 100.5 + i}, {"volume", i * 10}});
    return rows;
}

} // namespace

TEST(JsonReplyDecoderTest, WorkerPath_ChosenByContentLengthElseActualSize)
{
    // An announced length decides alone, even when it disagrees with the bytes: 51199 announced
    // with 60000 received stays off the worker. The actual size counts just when no length was
    // given, and 51200 itself is already large enough.
    const struct {
        std::optional<qint64> contentLength;
        qint64 actual;
        bool worker;
    } cases[] = {
        {51200, 0, true},
        {51199, 60000, false},
        {std::nullopt, 51200, true},
        {std::nullopt, 51199, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(JsonReplyDecoder::decodesOnWorker(c.contentLength, c.actual), c.worker) << c.actual;
}

TEST(JsonReplyDecoderTest, Decode_AcceptsAnyJsonValueAndReportsGarbage)
{
    // Blank input is a valid null, not a parse error.
    EXPECT_EQ(JsonReplyDecoder::decode("  ").value, QJsonValue(QJsonValue::Null));
    EXPECT_EQ(JsonReplyDecoder::decode("true").value, QJsonValue(true));
    EXPECT_EQ(JsonReplyDecoder::decode("\"x\"").value, QJsonValue("x"));
    EXPECT_EQ(JsonReplyDecoder::decode("[1]").value, QJsonValue(QJsonArray {1}));
    // "1,2" and "[1]]" start with a complete value, so the decoder must also reject what follows
    // it.
    for (const char *bad : {"{not json", "1,2", "<html>", "[1]]"})
        EXPECT_FALSE(JsonReplyDecoder::decode(bad).ok()) << bad;
    EXPECT_TRUE(JsonReplyDecoder::isJsonContentType("application/json; charset=utf-8"));
    EXPECT_TRUE(JsonReplyDecoder::isJsonContentType("application/problem+json"));
    EXPECT_FALSE(JsonReplyDecoder::isJsonContentType("text/html"));
}

TEST_F(RestDecodingTest, LargeReply_DecodesFullyWithAndWithoutContentLength)
{
    const QJsonArray rows = manyRows(2000);
    const QByteArray body = QJsonDocument(rows).toJson(QJsonDocument::Compact);
    // Guards the test itself: with a smaller body neither reply would reach the worker path.
    ASSERT_GE(body.size(), JsonReplyDecoder::kWorkerThreshold);
    server.enqueue("/api/stocks", ScriptedResponse::json(200, body));
    ScriptedResponse chunked = ScriptedResponse::json(200, {});
    // Both parts join to the same body, but the first is below the threshold on its own, so the
    // choice has to rest on the whole reply.
    chunked.parts = {body.left(30000), body.mid(30000)};
    chunked.chunked = true;
    server.enqueue("/api/indices", chunked);

    for (const char *path : {"/api/stocks", "/api/indices"}) {
        const Outcome out = run(client->get(QString::fromLatin1(path)));
        ASSERT_TRUE(out.response) << path;
        EXPECT_EQ(out.response->data.toArray(), rows) << path;
        EXPECT_EQ(out.response->body, body) << path;
    }
}

TEST_F(RestDecodingTest, MalformedJson_FailsAsUnknownWithoutStatus)
{
    server.enqueue("/api/stocks", ScriptedResponse::json(200, R"({"data": [1, 2,)"));
    // The padding lifts this body over the worker threshold, so the trailing comma is found there
    // and the error has to travel back to the caller.
    QByteArray big = "[" + QByteArray(60000, ' ') + "1,]";
    server.enqueue("/api/big", ScriptedResponse::json(200, big));
    // Words in the path never steer the mapping.
    server.enqueue("/api/timeout-settings", ScriptedResponse::json(200, "{oops"));

    for (const char *path : {"/api/stocks", "/api/big", "/api/timeout-settings"}) {
        const Outcome out = run(client->get(QString::fromLatin1(path)));
        ASSERT_TRUE(out.failure) << path;
        EXPECT_EQ(out.failure->appException(), AppException::ofKind(Kind::unknown)) << path;
        EXPECT_EQ(out.failure->message(), "Something went wrong. Please try again later.");
    }
}

TEST_F(RestDecodingTest, NonJsonOrEmptyReply_IsTextOrNull)
{
    server.enqueue("/api/text", ScriptedResponse::text(200, "plain words"));
    server.enqueue("/api/empty", ScriptedResponse::json(204, ""));

    const Outcome text = run(client->get("/api/text"));
    ASSERT_TRUE(text.response);
    EXPECT_EQ(text.response->data, QJsonValue("plain words"));
    EXPECT_EQ(text.response->header("content-type"), "text/plain");

    const Outcome empty = run(client->get("/api/empty"));
    ASSERT_TRUE(empty.response);
    EXPECT_EQ(empty.response->statusCode, 204);
    EXPECT_TRUE(empty.response->data.isNull());
}
