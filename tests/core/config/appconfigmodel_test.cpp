#include "core/config/appconfigmodel.h"
#include "core/config/conversionerror.h"
#include "core/firebase/documentsnapshot.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/timestamp.h"

#include "../firebase/qtprinters.h"

#include <QJsonArray>
#include <QSet>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QVariantMap fullDocument()
{
    return {
        {QStringLiteral("contactNumber"), QStringLiteral("+977-1-4000000")},
        {QStringLiteral("contactEmail"), QStringLiteral("support@tessaron.app")},
        {QStringLiteral("whatsappNumber"), QStringLiteral("+9779800000000")},
        {QStringLiteral("privacyPolicyUrl"), QStringLiteral("https://tessaron.app/privacy-policy")},
        {QStringLiteral("termsAndConditionsUrl"), QStringLiteral("https://tessaron.app/terms-and-conditions")},
        {QStringLiteral("aboutUsUrl"), QStringLiteral("https://tessaron.app/about")},
        {QStringLiteral("aboutContent"), QStringLiteral("Market tools")},
        {QStringLiteral("appName"), QStringLiteral("Tessaron")},
        {QStringLiteral("appVersion"), QStringLiteral("2.4.0")},
        {QStringLiteral("updatedAt"), QVariant::fromValue(Timestamp(1740810600, 0))},
        {QStringLiteral("promoBanner"), QStringLiteral("ignored")},
    };
}

} // namespace

TEST(AppConfigModel, ReadsEveryFieldAndTolerantlyReadsTheTime)
{
    const AppConfigModel model
        = AppConfigModel::fromFirestore(DocumentSnapshot(QStringLiteral("app_config/settings"), true, fullDocument()));
    EXPECT_EQ(model.contactNumber, QStringLiteral("+977-1-4000000"));
    EXPECT_EQ(model.appVersion, QStringLiteral("2.4.0"));
    EXPECT_EQ(model.updatedAt, QDateTime::fromSecsSinceEpoch(1740810600, Qt::UTC));

    struct Case {
        const char *label;
        QVariant updatedAt;
        std::optional<QDateTime> expected;
    };
    const Case cases[] = {
        {"absent", QVariant(), std::nullopt},
        {"text that is no time", QVariant(QStringLiteral("last week")), std::nullopt},
        {"ISO text", QVariant(QStringLiteral("2025-03-01T06:30:00Z")),
            QDateTime(QDate(2025, 3, 1), QTime(6, 30), Qt::UTC)},
        {"date-time", QVariant(QDateTime(QDate(2025, 3, 1), QTime(6, 30), Qt::UTC)),
            QDateTime(QDate(2025, 3, 1), QTime(6, 30), Qt::UTC)},
        {"number", QVariant(5), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QVariantMap document;
        if (c.updatedAt.isValid())
            document.insert(QStringLiteral("updatedAt"), c.updatedAt);
        EXPECT_EQ(AppConfigModel::fromMap(document).updatedAt, c.expected);
    }

    // Missing and null texts read as "".
    QVariantMap sparse {{QStringLiteral("appName"), QVariant::fromValue(nullptr)}};
    EXPECT_EQ(AppConfigModel::fromMap(sparse), AppConfigModel::empty());
    EXPECT_EQ(AppConfigModel::fromFirestore(DocumentSnapshot(QStringLiteral("app_config/settings"), false, {})),
        AppConfigModel::empty());
}

TEST(AppConfigModel, WrongTypes_FailNamingTheField)
{
    struct Case {
        const char *field;
        QVariant value;
    };
    const Case cases[] = {
        {"contactNumber", 9779800000000LL},
        {"appVersion", true},
        {"aboutContent", QVariantList {QStringLiteral("a")}},
        {"contactEmail", QVariant::fromValue(Timestamp(1, 0))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        QVariantMap document = fullDocument();
        document.insert(QString::fromLatin1(c.field), c.value);
        try {
            AppConfigModel::fromMap(document);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.field(), QString::fromLatin1(c.field));
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromLatin1(c.field)));
        }
    }
    QJsonObject json = AppConfigModel().toJson();
    json.insert(QStringLiteral("whatsappNumber"), 98);
    EXPECT_THROW(AppConfigModel::fromJson(json), ConversionError);
}

TEST(AppConfigModel, WritesAllTenKeys_TheServerSetsTheTime)
{
    AppConfigModel model = AppConfigModel::fromMap(fullDocument());
    const QJsonObject json = model.toJson();
    EXPECT_EQ(json.size(), 10);
    EXPECT_EQ(json.value(QStringLiteral("updatedAt")).toString(), QStringLiteral("2025-03-01T06:30:00.000Z"));
    EXPECT_EQ(AppConfigModel::fromJson(json), model) << "JSON round trip";
    EXPECT_TRUE(AppConfigModel::empty().toJson().value(QStringLiteral("updatedAt")).isNull());

    const QVariantMap firestore = model.toFirestore();
    EXPECT_EQ(firestore.size(), 10);
    EXPECT_TRUE(FieldValue::isServerTimestamp(firestore.value(QStringLiteral("updatedAt"))));
    EXPECT_EQ(firestore.value(QStringLiteral("appName")).toString(), QStringLiteral("Tessaron"));

    EXPECT_EQ(AppConfigModel::empty().toString(),
        QStringLiteral(
            "AppConfigModel(contactNumber: , contactEmail: , whatsappNumber: , privacyPolicyUrl: , "
            "termsAndConditionsUrl: , aboutUsUrl: , aboutContent: , appName: , appVersion: , updatedAt: null)"));
    EXPECT_TRUE(model.toString().endsWith(QStringLiteral("appVersion: 2.4.0, updatedAt: 2025-03-01T06:30:00.000Z)")));

    AppConfigModel other = model;
    EXPECT_EQ(other, model);
    EXPECT_EQ(qHash(other), qHash(model));
    other.updatedAt.reset();
    EXPECT_NE(other, model);
    EXPECT_EQ(QSet<AppConfigModel>({model, model, other}).size(), 2);
}
