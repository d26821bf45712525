#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tessaron::test {

// The signal document of one bank as the server sends it.
inline QJsonObject signalsFixture()
{
    // The compiler may see this file by a relative path; the test's source
    // folder is always known to the build.
    const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR "/fixtures/stocksignals_nabil.json");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// One JSON object written inline.
inline QJsonObject object(const char *json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

} // namespace tessaron::test
