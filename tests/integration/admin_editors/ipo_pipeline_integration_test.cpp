/*
 * Tests the IPO pipeline editor against stored documents: a full add, edit and delete by the
 * administrator, a save with nothing changed, and the refusals an ordinary user gets. Writes go
 * through AdminIpoPipeline, which shares one repository with the check of what users read. Raw
 * documents are read beside the parsed models, so a change that parsing would hide still shows.
 * Between writes the tests wait for the pipeline to stop loading before they take the next form.
 */
#include "core/base/clock.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/firebase/query.h"
#include "features/admin_ipo/adminipopipeline.h"
#include "features/ipo/ipopipelinerepository.h"

#include "admineditortest.h"
#include "asynctesting.h"
#include "signedintokens.h"
#include "standintest.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The IPO pipeline editor over the HTTPS document client, as whoever signed in last.
class IpoPipelineEditorTest : public test::AdminEditorTest {
protected:
    void SetUp() override
    {
        AdminEditorTest::SetUp();
        // Needs the firestore client that the base SetUp has just created.
        repository = std::make_unique<IpoPipelineRepository>(firestore);
    }

    std::unique_ptr<AdminIpoPipeline> openList()
    {
        auto pipeline = std::make_unique<AdminIpoPipeline>(*repository, clock);
        // The forms and records are used right after this returns, so the first load must be over.
        // A timeout is recorded, and the pipeline is returned all the same.
        EXPECT_TRUE(test::waitUntil([&] { return !pipeline->loading(); }, 15s));
        return pipeline;
    }

    QVariantMap stored(const QString &id)
    {
        // The document's raw fields, before IpoPipelineModel interprets them.
        return test::waitFor(firestore->doc(QStringLiteral("ipo_pipeline"), id).get(), 15s).data();
    }

    // What the users' pages read of a record.
    std::optional<IpoPipelineModel> usersRead(const QString &symbol)
    {
        // Fetches anew on each call instead of looking in the editor's list, so the result
        // reflects what the backend holds now.
        const QList<IpoPipelineModel> all = test::waitFor(repository->fetchAll(), 15s);
        const auto it = std::find_if(
            all.cbegin(), all.cend(), [&](const IpoPipelineModel &record) { return record.symbol == symbol; });
        // The record is copied into the optional because the fetched list ends with this function.
        // No match gives an empty optional.
        return it == all.cend() ? std::nullopt : std::optional(*it);
    }

    std::unique_ptr<IpoPipelineRepository> repository;
};

} // namespace

TEST_F(IpoPipelineEditorTest, TheAdmin_AddsEditsAndDeletes_AndUsersReadEachStep)
{
    signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    auto pipeline = openList();
    ASSERT_TRUE(pipeline->error().isEmpty()) << pipeline->error().toStdString();

    QVariantMap fields = pipeline->formFor(QString());
    // These values overwrite the blank form's. Type 4 must be read back as fpo, " edtr " as the
    // symbol EDTR, and "1,000,000" as 1000000 units.
    fields.insert({{"type", 4}, {"symbol", " edtr "}, {"company", "Editor Test Ltd."}, {"sector", "Hydro Power"},
        {"units", "1,000,000"}, {"amount", "100000000"}, {"issueManager", "Demo Capital Ltd."}, {"issuePrice", "100"},
        {"openingDate", "2026-02-01"}, {"closingDate", "2026-02-05"}});
    const QVariantMap added = test::waitFor(pipeline->saveTask(fields, QString()), 15s);
    ASSERT_TRUE(added.value("ok").toBool()) << added.value("message").toString().toStdString();
    const std::optional<IpoPipelineModel> created = usersRead("EDTR");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->type, IpoPipelineType::fpo);
    EXPECT_EQ(created->units, 1000000);
    EXPECT_EQ(created->issuePrice, Decimal::fromInt(100));
    EXPECT_TRUE(created->createdBy.isEmpty());

    // The save can leave the list reloading; the edit form is taken once that has settled, so that
    // it can be filled from the new record.
    ASSERT_TRUE(test::waitUntil([&] { return !pipeline->loading(); }, 15s));
    QVariantMap edit = pipeline->formFor(created->id);
    // The empty text asks for the closing date to be removed. The opening date and the creation
    // time are not touched here and must survive the save.
    edit.insert({{"company", "Editor Test Ltd. (Edited)"}, {"closingDate", ""}});
    const QVariantMap updated = test::waitFor(pipeline->saveTask(edit, created->id), 15s);
    ASSERT_TRUE(updated.value("ok").toBool()) << updated.value("message").toString().toStdString();
    const std::optional<IpoPipelineModel> edited = usersRead("EDTR");
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->company, "Editor Test Ltd. (Edited)");
    EXPECT_FALSE(edited->closingDate) << "a cleared date is removed";
    EXPECT_EQ(edited->openingDate, created->openingDate);
    EXPECT_EQ(edited->createdAt, created->createdAt);

    ASSERT_TRUE(test::waitUntil([&] { return !pipeline->loading(); }, 15s));
    const QVariantMap removed = test::waitFor(pipeline->removeTask(created->id), 15s);
    ASSERT_TRUE(removed.value("ok").toBool()) << removed.value("message").toString().toStdString();
    EXPECT_FALSE(usersRead("EDTR"));
}

// Opening a record and saving it as it stands must not rewrite its data, for example by rounding a
// number or dropping a field that the form does not show.
TEST_F(IpoPipelineEditorTest, AnUntouchedEdit_ChangesNoStoredFieldButUpdatedAt)
{
    signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    auto pipeline = openList();
    ASSERT_FALSE(pipeline->records().isEmpty()) << pipeline->error().toStdString();
    for (const char *id : {"standin-ipo-01", "standin-ipo-20"}) {
        const QString key = QString::fromLatin1(id);
        const QVariantMap before = stored(key);
        ASSERT_FALSE(before.isEmpty()) << id;
        const IpoPipelineModel beforeRead = IpoPipelineModel::fromMap(key, before);
        const QVariantMap result = test::waitFor(pipeline->saveTask(pipeline->formFor(key), key), 15s);
        ASSERT_TRUE(result.value("ok").toBool()) << result.value("message").toString().toStdString();
        const QVariantMap after = stored(key);
        EXPECT_NE(after.value("updatedAt"), before.value("updatedAt")) << id;
        // Goes through the fields that existed before, so a lost or altered one is reported by
        // name. A field added by the save is not seen here; the model comparison below catches it
        // if the model reads it.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.key() != QLatin1String("updatedAt")) {
                EXPECT_EQ(after.value(it.key()), it.value()) << id << " " << it.key().toStdString();
            }
        }
        IpoPipelineModel afterRead = IpoPipelineModel::fromMap(key, after);
        // The update time is meant to differ, so it is levelled before the models are compared as
        // a whole.
        afterRead.updatedAt = beforeRead.updatedAt;
        EXPECT_EQ(afterRead, beforeRead) << id;
        // The next round takes its form from the same pipeline, so the reload after this save has
        // to end first.
        ASSERT_TRUE(test::waitUntil([&] { return !pipeline->loading(); }, 15s));
    }
}

TEST_F(IpoPipelineEditorTest, ADemoUser_IsRefused_AndToldWhy)
{
    signIn(StandinProcess::DemoEmail, StandinProcess::demoPassword());
    auto pipeline = openList();
    // A filled list shows that this account may read the records, so the failures below concern
    // writing.
    ASSERT_FALSE(pipeline->records().isEmpty());
    const QString id = QStringLiteral("standin-ipo-01");
    const QVariantMap before = stored(id);
    QVariantMap fields = pipeline->formFor(id);
    // A new company name makes the attempted save a real change, which the last comparison would
    // reveal.
    fields.insert("company", "Not allowed");
    const QVariantMap saved = test::waitFor(pipeline->saveTask(fields, id), 15s);
    EXPECT_TRUE(saved.value("message").toString().startsWith("Error: Failed to update IPO pipeline record: "))
        << saved.value("message").toString().toStdString();
    const QVariantMap removed = test::waitFor(pipeline->removeTask(id), 15s);
    EXPECT_TRUE(removed.value("message").toString().startsWith("Error: Failed to delete IPO pipeline record: "));
    // One comparison covers both refusals: the document still exists and holds the same fields.
    EXPECT_EQ(stored(id), before);
}
