/*
 * Takes one education article through adding, publishing, reordering and deleting as the
 * administrator, with refused attempts by an ordinary account in between. The list object does the
 * writing, and the test compares its rows with the stored document. Two identities are involved:
 * the token in the REST client goes with the requests, while the list gets its FirebaseAuth, a
 * fake, from the container.
 */
#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "features/admin_education/educationarticles.h"

#include "admineditortest.h"
#include "asynctesting.h"
#include "fakeclock.h"
#include "signedintokens.h"
#include "standintest.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The education articles page's writes over the HTTPS client, as whoever
// signed in last.
class EducationEditorTest : public test::AdminEditorTest {
protected:
    void SetUp() override
    {
        AdminEditorTest::SetUp();
        // Has to be in place before openList, which gives the list a lazy handle that resolves
        // FirebaseAuth through this container.
        container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
    }
    std::unique_ptr<EducationArticles> openList()
    {
        auto list
            = std::make_unique<EducationArticles>(*firestore, Lazy<FirebaseAuth>(container, firebaseAuthProvider));
        // Waits for the first load, so the rows can be counted at once. A timeout is recorded as a
        // failure, but the list is still returned.
        EXPECT_TRUE(test::waitUntil([&] { return !list->loading(); }, 10s));
        return list;
    }
    // Keeps the order of the rows, so first() and last() tell where an article stands.
    QStringList ids(const EducationArticles &list) const
    {
        QStringList out;
        for (const QVariant &row : list.rows())
            out << row.toMap().value(QStringLiteral("id")).toString();
        return out;
    }
    QVariantMap stored(const QString &id)
    {
        return test::waitFor(firestore->doc(QStringLiteral("education"), id).get()).data();
    }

    // Declared before auth, whose initialiser takes it; the other order would pass on a clock that
    // is not constructed yet.
    test::FakeClock authClock;
    std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>(authClock);
    ProviderContainer container;
};

} // namespace

TEST_F(EducationEditorTest, TheAdmin_AddsPublishesReordersAndDeletes_AndNobodyElseWrites)
{
    signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    std::unique_ptr<EducationArticles> list = openList();
    ASSERT_TRUE(list->error().isEmpty()) << list->error().toStdString();
    // The number of seeded rows is also the index of the last row once one more has been added.
    const qsizetype seeded = list->rows().size();

    const QVariantMap form {{"title", "Integration lesson"}, {"content", "Body"}, {"category", "Basics"},
        {"imageUrl", "https://example.com/lesson.png"}, {"order", "0"}, {"isPublished", false}};
    const QVariantMap added = test::waitFor(list->saveTask(form, QString()));
    ASSERT_TRUE(added.value("ok").toBool()) << added.value("message").toString().toStdString();
    // The save can finish before the list shows the new article, so the row count is polled.
    ASSERT_TRUE(test::waitUntil([&] { return list->rows().size() == seeded + 1; }, 10s));
    // Newest first among the order-0 articles.
    const QString id = ids(*list).first();
    EXPECT_EQ(stored(id).value("title"), QStringLiteral("Integration lesson"));
    EXPECT_FALSE(stored(id).value("isPublished").toBool());

    const QVariantMap published = test::waitFor(list->setPublishedTask(id, true));
    EXPECT_TRUE(published.value("ok").toBool()) << published.value("message").toString().toStdString();
    EXPECT_TRUE(stored(id).value("isPublished").toBool());

    // With 6 seeded articles there are now 7 rows, indexes 0 to 6. Moving row 0 to index 6 must
    // store order 6 for the article.
    const QVariantMap moved = test::waitFor(list->moveTask(0, int(seeded)));
    ASSERT_TRUE(moved.value("ok").toBool()) << moved.value("message").toString().toStdString();
    EXPECT_EQ(stored(id).value("order").toLongLong(), seeded) << "the dragged article is last";
    EXPECT_TRUE(test::waitUntil([&] { return ids(*list).last() == id; }, 10s));

    // Someone without the admin claim can neither write nor delete.
    signIn(StandinProcess::DemoEmail, StandinProcess::demoPassword());
    // The same list object now sends the demo account's token. The article is published, so asking
    // for false would be a visible change if it were accepted.
    const QVariantMap refused = test::waitFor(list->setPublishedTask(id, false));
    EXPECT_FALSE(refused.value("ok").toBool());
    EXPECT_TRUE(refused.value("message").toString().startsWith(QStringLiteral("Error: ")));
    const QVariantMap notRemoved = test::waitFor(list->removeTask(id));
    EXPECT_FALSE(notRemoved.value("ok").toBool());

    signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    // The stored flag is still true, which shows that neither the refused change nor the refused
    // delete reached the document.
    EXPECT_TRUE(stored(id).value("isPublished").toBool());
    const QVariantMap removed = test::waitFor(list->removeTask(id));
    EXPECT_EQ(removed.value("message"), QStringLiteral("Article deleted"));
    EXPECT_TRUE(test::waitUntil([&] { return !ids(*list).contains(id); }, 10s));
}
