#include "asynctesting.h"
#include "core/base/clock.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/storage/inmemorysecurestore.h"
#include "features/trade_notes/notesnotifier.h"

#include "standintest.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

class TradeNotesIntegrationTest : public test::StandinTest {
protected:
    // The store over the HTTPS clients, signed in as the demo user.
    void SetUp() override
    {
        StandinTest::SetUp();
        // Starts from an empty environment, so variables set on the machine running the tests
        // cannot redirect the clients.
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        auth = std::make_shared<RestFirebaseAuth>(settings, clock, secureStore);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, auth, clock);
        test::waitFor(auth->signInWithEmailAndPassword(
            QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword()));
        store = std::make_unique<NoteRepository>(*firestore, *auth, clock);
    }

    // Fetches the whole list on each call, so the result reflects the server's present state;
    // nullopt means the note is not there.
    std::optional<NoteModel> stored(const QString &id)
    {
        for (const NoteModel &note : test::waitFor(store->getNotes())) {
            if (note.id == id)
                return note;
        }
        return std::nullopt;
    }

    // Members are destroyed in reverse order, so the store goes before the clients and the clock
    // it was built on. Keep it declared after them.
    SystemClock clock;
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::unique_ptr<NoteRepository> store;
};

} // namespace

TEST_F(TradeNotesIntegrationTest, SeededNotes_ReadNewestChangeFirst)
{
    const QList<NoteModel> notes = test::waitFor(store->getNotes());
    // A minimum, since other notes may exist too. It also keeps the loop below from passing on an
    // empty list.
    ASSERT_GE(notes.size(), 4);
    for (qsizetype i = 1; i < notes.size(); ++i)
        EXPECT_GE(notes[i - 1].updatedAt, notes[i].updatedAt) << i;
    const auto exit = stored(QStringLiteral("demo-note-exit"));
    ASSERT_TRUE(exit);
    EXPECT_TRUE(exit->isCompleted);
    EXPECT_EQ(exit->title, QStringLiteral("Took profit at resistance"));
}

TEST_F(TradeNotesIntegrationTest, NoteRoundTrip_AddUpdateToggleDelete)
{
    const NoteModel added = test::waitFor(store->addNote(
        NoteModel::create("NABIL", "Nabil Bank", "Round trip", "Kept <b>as typed</b>.", false, clock.now())));
    auto read = stored(added.id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->description, QStringLiteral("Kept <b>as typed</b>."));
    EXPECT_EQ(read->createdAt.toMSecsSinceEpoch(), added.createdAt.toMSecsSinceEpoch());

    NoteModel changed = *read;
    changed.title = QStringLiteral("Round trip, edited");
    test::waitFor(store->updateNote(changed));
    // Only the id is passed, so the title check below shows that toggling kept the edit made just
    // before.
    const NoteModel toggled = test::waitFor(store->toggleNoteCompletion(added.id));
    EXPECT_TRUE(toggled.isCompleted);
    read = stored(added.id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, QStringLiteral("Round trip, edited"));
    EXPECT_TRUE(read->isCompleted);
    // Neither the update nor the toggle may move the creation time.
    EXPECT_EQ(read->createdAt.toMSecsSinceEpoch(), added.createdAt.toMSecsSinceEpoch());
    EXPECT_EQ(test::waitFor(store->getNotes()).first().id, added.id) << "the latest change comes first";

    test::waitFor(store->deleteNote(added.id));
    EXPECT_FALSE(stored(added.id));
}
