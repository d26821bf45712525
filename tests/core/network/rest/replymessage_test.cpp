/*
 * Checks how a REST reply's body becomes text for a person or for a quotation. The first test
 * feeds parsed bodies and a ReplyMessageRule to replyMessage(), which yields a sentence or
 * nothing. The second gives replyBodyText() both the raw bytes and the parsed value and sees which
 * one it quotes. In both, a gateway's HTML page must not come through as text.
 */
#include "core/network/rest/replymessage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Wrapping in an array lets QJsonDocument take any value: "null" is parsed as [null] and gives a
// null value. Text that does not parse would give an undefined value, not an error, so a typing
// slip in a case goes unreported here.
QJsonValue bodyOf(const char *json)
{
    // A bare JSON text ("...") is read as a document's single value.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + json + "]");
    return document.array().at(0);
}

struct Case {
    const char *body;
    ReplyMessageRule rule;
    // nullopt means the reply has no usable sentence and the caller must supply its own.
    std::optional<QString> expected;
};

} // namespace

TEST(ReplyMessage, ReadsMessageThenErrorThroughTheToolsRule)
{
    const QHash<QString, QString> codes {
        {QStringLiteral("invalid_sector"), QStringLiteral("Please choose a valid sector.")}};
    // The flags are positional. The second set to false ignores a body that is bare text. The
    // third makes a null message hide the error field. The fourth keeps surrounding blanks, so "
    // busy " stays as it is instead of becoming "busy", though a code is still looked up without
    // them.
    const ReplyMessageRule plain {codes};
    const ReplyMessageRule noTextBody {codes, false};
    const ReplyMessageRule hides {codes, true, true};
    const ReplyMessageRule blanks {codes, true, false, true};
    // Only a null or absent message lets the error field speak: an empty one ends the search, even
    // beside a known code. Markup is dropped for a bare text body, while a message field keeps its
    // "<b>".
    const Case cases[] = {
        {R"({"error":"invalid_sector"})", plain, QStringLiteral("Please choose a valid sector.")},
        {R"({"error":" invalid_sector "})", blanks, QStringLiteral("Please choose a valid sector.")},
        {R"({"message":"Try later","error":"invalid_sector"})", plain, QStringLiteral("Try later")},
        {R"({"message":null,"error":"invalid_sector"})", plain, QStringLiteral("Please choose a valid sector.")},
        {R"({"message":null,"error":"invalid_sector"})", hides, std::nullopt},
        {R"({"message":"","error":"invalid_sector"})", plain, std::nullopt},
        {R"({"message":42})", plain, std::nullopt},
        {R"({})", plain, std::nullopt},
        {R"(" busy ")", plain, QStringLiteral("busy")},
        {R"(" busy ")", blanks, QStringLiteral(" busy ")},
        {R"("invalid_sector")", noTextBody, std::nullopt},
        {R"("   ")", plain, std::nullopt},
        {R"([1])", plain, std::nullopt},
        {R"(null)", plain, std::nullopt},
        // A gateway's error page gives the caller's own sentence; plain text stays.
        {R"("<html>busy</html>")", plain, std::nullopt},
        {R"("<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>")", blanks, std::nullopt},
        {R"("<center>nginx</center>")", plain, std::nullopt},
        {R"("Service restarting, 5 < 6 minutes")", plain, QStringLiteral("Service restarting, 5 < 6 minutes")},
        {R"({"message":"<b>kept</b>"})", plain, QStringLiteral("<b>kept</b>")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(replyMessage(bodyOf(c.body), c.rule), c.expected);
    }
}

TEST(ReplyBodyText, QuotesTheBodyButNeverAGatewaysPage)
{
    // The raw body wins when there is one: "[1, 2]" keeps its space, which the parsed value no
    // longer has. With an empty body the value is written out instead, so 42 gives "42" and an
    // object gives compact JSON.
    const struct {
        QByteArray body;
        QJsonValue data;
        QString expected;
    } cases[] = {
        // JSON as it came, whatever it holds.
        {R"({"error":"bad"})", bodyOf(R"({"error":"bad"})"), QStringLiteral(R"({"error":"bad"})")},
        {"[1, 2]", bodyOf("[1,2]"), QStringLiteral("[1, 2]")},
        {{}, bodyOf(R"({"e":1})"), QStringLiteral(R"({"e":1})")},
        {"busy, try later", QStringLiteral("busy, try later"), QStringLiteral("busy, try later")},
        {{}, QStringLiteral("down"), QStringLiteral("down")},
        {{}, QJsonValue(42), QStringLiteral("42")},
        {{}, QJsonValue(), QString()},
        {"   ", QStringLiteral("   "), QString()},
        {"<html><body><h1>502 Bad Gateway</h1><hr><center>nginx</center></body></html>",
            QStringLiteral("<html><body><h1>502 Bad Gateway</h1><hr><center>nginx</center></body></html>"), QString()},
        {{}, QStringLiteral("<!DOCTYPE html><html><title>429</title></html>"), QString()},
        {"Service restarting, 5 < 6 minutes", QStringLiteral("Service restarting, 5 < 6 minutes"),
            QStringLiteral("Service restarting, 5 < 6 minutes")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body.constData());
        // QString() equals any empty string in this comparison, so a null and an empty result both
        // pass.
        EXPECT_EQ(replyBodyText(c.body, c.data), c.expected);
    }
}
