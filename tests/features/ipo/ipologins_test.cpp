#include "features/ipo/ipoapply.h"
#include "features/ipo/ipohistory.h"
#include "features/ipo/ipologins.h"

#include "market/vault/credentialsrepository.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTest>

using namespace tessaron;

namespace {

class StoredLogins : public CredentialsRepository {
public:
    QList<MeroShareCredential> logins;
    QCoro::Task<QList<CredentialIndexEntry>> listAll() override { co_return entries(); }
    QCoro::Task<QList<CredentialIndexEntry>> listByType(CredentialType) override { co_return entries(); }
    QCoro::Task<std::optional<MeroShareCredential>> get(QString credId) override
    {
        for (const auto &c : logins) {
            if (c.credId == credId)
                co_return c;
        }
        co_return std::nullopt;
    }
    QCoro::Task<MeroShareCredential> update(MeroShareCredential credential) override
    {
        for (auto &c : logins) {
            if (c.credId == credential.credId)
                c = credential;
        }
        co_return credential;
    }
    QCoro::Task<> remove(QString credId) override
    {
        logins.removeIf([&](const MeroShareCredential &c) { return c.credId == credId; });
        co_return;
    }
    QCoro::Task<> migrateOnce() override { co_return; }

private:
    QList<CredentialIndexEntry> entries() const
    {
        QList<CredentialIndexEntry> out;
        for (const auto &c : logins)
            out.append({c.credId, CredentialType::meroShare, c.label, {}});
        return out;
    }
};

QVariantMap fields(const char *boid, const char *password = "")
{
    return {{"label", "Mine"}, {"dpId", "13060"}, {"username", "demo"}, {"password", password}, {"transactionPin", ""},
        {"crn", ""}, {"boid", boid}};
}

} // namespace

TEST(MeroShareLogins, Validate_TheSheetsRules)
{
    EXPECT_EQ(MeroShareLogins::validate(fields("1301 2345 6789 0123", "pw"), false), QString());
    EXPECT_EQ(MeroShareLogins::validate(fields("1201234567890123", "pw"), false),
        "BOID must be 16 digits starting with 130.");
    EXPECT_EQ(MeroShareLogins::validate(fields("1301234567890123"), false), "Enter the MeroShare password.");
    EXPECT_EQ(MeroShareLogins::validate(fields("1301234567890123"), true), QString()) << "an edit keeps the password";
    QVariantMap unnamed = fields("1301234567890123", "pw");
    unnamed.insert("label", "  ");
    EXPECT_EQ(MeroShareLogins::validate(unnamed, false), "Give this login a name.");
}

TEST(MeroShareLogins, Edit_BlankSecretsKeepTheStoredOnes_DeleteRemoves)
{
    StoredLogins repository;
    MeroShareCredential stored;
    stored.credId = "c1";
    stored.label = "Old";
    stored.dpId = "13060";
    stored.username = "demo";
    stored.password = "secret";
    stored.transactionPin = "1234";
    stored.crn = "CRN-1";
    stored.boid = "1301234567890123";
    repository.logins = {stored};
    CredentialsNotifier vault(repository);
    MeroShareLogins logins(repository, vault);
    ASSERT_TRUE(QTest::qWaitFor([&] { return logins.loaded(); }, 2000));

    QVariantMap edit = fields("1301 2345 6789 9999");
    edit.insert("crn", "CRN-2");
    QString sentence = QStringLiteral("pending");
    auto task = [&]() -> QCoro::Task<> { sentence = co_await logins.saveTask(edit, "c1"); }();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentence != "pending"; }, 2000));
    EXPECT_EQ(sentence, QString());
    const MeroShareCredential after = repository.logins.value(0);
    EXPECT_EQ(after.label, "Mine");
    EXPECT_EQ(after.password, "secret");
    EXPECT_EQ(after.transactionPin, "1234");
    EXPECT_EQ(after.crn, "CRN-2");
    EXPECT_EQ(after.boid, "1301234567899999") << "stored without blanks";

    sentence = "pending";
    auto removal = [&]() -> QCoro::Task<> { sentence = co_await logins.removeTask("c1"); }();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sentence != "pending"; }, 2000));
    EXPECT_TRUE(repository.logins.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return logins.credentials().isEmpty(); }, 2000));
}

TEST(ApplyHistoryBatch, KeepsLabelsAndOutcomes_NeverASecretTheServerEchoed)
{
    ApplyLogin login {"Mine", "13060", "demo", "secret-pw", "4321", "CRN-9", "1301234567890123", std::nullopt};
    const QList<ApplyRequestItem> items {{"c1", 10, login}};
    const ApplyBatchResult result {
        {{"c1", false, QStringLiteral("login secret-pw refused for CRN-9")}, {"zz", true, std::nullopt}}};
    const ApplyHistoryBatch batch
        = ApplyHistoryBatch::of("ABC", "Abc Ltd.", QDateTime::currentDateTimeUtc(), items, result);
    ASSERT_EQ(batch.rows.size(), 2);
    EXPECT_EQ(batch.rows[0].label, "Mine");
    EXPECT_EQ(batch.rows[1].label, "Unknown");
    const QString json = QString::fromUtf8(QJsonDocument(batch.toJson()).toJson());
    EXPECT_FALSE(json.contains("secret-pw"));
    EXPECT_FALSE(json.contains("CRN-9"));
    EXPECT_FALSE(json.contains("4321"));
    const ApplyHistoryBatch back = ApplyHistoryBatch::fromJson(batch.toJson());
    EXPECT_EQ(back.rows[0].error, batch.rows[0].error);
}
