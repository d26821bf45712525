/*
 * Pins down the text form of ApiError, its JSON form with a fixed key order, and its equality with
 * a matching hash. Absent optional fields are written as null in both forms, not left out.
 */
#include "core/errors/apierror.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

TEST(ApiErrorTest, TextForm_WritesAbsentValuesAsNull)
{
    EXPECT_EQ(ApiError({"LOAD_FAILED", "No data", std::nullopt, std::nullopt}).toString(),
        QStringLiteral("ApiError(code: LOAD_FAILED, message: No data, statusCode: null, details: null)"));
    // QJsonObject sorts its keys, so n comes before symbol although it was inserted after it.
    EXPECT_EQ(ApiError({"E", "m", 404, QJsonObject {{"symbol", "NABIL"}, {"n", 2}}}).toString(),
        QStringLiteral("ApiError(code: E, message: m, statusCode: 404, details: {n: 2, symbol: NABIL})"));
}

TEST(ApiErrorTest, Json_HasFourKeysInOrderWithNullsForAbsentValues)
{
    const ApiError bare {"LOAD_FAILED", "Say \"hi\"", std::nullopt, std::nullopt};
    // The order of the keys shows only in the bytes: toJson returns a QJsonObject, which would put
    // details before message.
    EXPECT_EQ(bare.toJsonText(),
        QByteArray(R"({"code":"LOAD_FAILED","message":"Say \"hi\"","statusCode":null,"details":null})"));
    const QJsonObject json = bare.toJson();
    EXPECT_EQ(json.keys().size(), 4);
    EXPECT_TRUE(json.value("statusCode").isNull());
    EXPECT_TRUE(json.value("details").isNull());

    const ApiError full {"X", "m", 503, QJsonObject {{"a", 1}}};
    EXPECT_EQ(full.toJsonText(), QByteArray(R"({"code":"X","message":"m","statusCode":503,"details":{"a":1}})"));
    EXPECT_EQ(QJsonDocument::fromJson(full.toJsonText()).object(), full.toJson());
}

TEST(ApiErrorTest, Equality_CoversEveryFieldAndHashAgrees)
{
    const ApiError base {"C", "m", 500, QJsonObject {{"k", "v"}}};
    // The outer parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(base, (ApiError {"C", "m", 500, QJsonObject {{"k", "v"}}}));
    EXPECT_EQ(qHash(base), qHash(ApiError {"C", "m", 500, QJsonObject {{"k", "v"}}}));
    EXPECT_NE(base, (ApiError {"D", "m", 500, QJsonObject {{"k", "v"}}}));
    EXPECT_NE(base, (ApiError {"C", "n", 500, QJsonObject {{"k", "v"}}}));
    EXPECT_NE(base, (ApiError {"C", "m", std::nullopt, QJsonObject {{"k", "v"}}}));
    EXPECT_NE(base, (ApiError {"C", "m", 500, QJsonObject {{"k", "w"}}}));
    EXPECT_NE(base, (ApiError {"C", "m", 500, std::nullopt}));
}
