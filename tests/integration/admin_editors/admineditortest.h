#pragma once

#include "core/base/clock.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"

#include "signedintokens.h"
#include "standintest.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace tessaron::test {

// An editor's suite against the stand-in: documents go through the
// application's REST client, as whoever signed in last.
class AdminEditorTest : public StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        firestore = firestoreOver(tokens);
    }

    void signIn(const char *email, const QString &password)
    {
        const QJsonObject session = standin().signIn(QString::fromLatin1(email), password);
        ASSERT_FALSE(session.isEmpty()) << email;
        // Changes the token inside the shared object, so firestore and whatever was built over it
        // switch account without being rebuilt.
        tokens->token = session.value(QStringLiteral("idToken")).toString();
    }

    // A client of its own, for suites that keep several accounts signed in at once.
    std::shared_ptr<RestFirestore> signedInFirestore(const char *email, const QString &password)
    {
        const QJsonObject session = standin().signIn(QString::fromLatin1(email), password);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_FALSE(session.isEmpty()) << email;
        auto own = std::make_shared<SignedInTokens>();
        own->token = session.value(QStringLiteral("idToken")).toString();
        return firestoreOver(own);
    }

    std::shared_ptr<RestFirestore> firestoreOver(std::shared_ptr<SignedInTokens> signedIn)
    {
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        return std::make_shared<RestFirestore>(
            RestFirestore::Settings {project, apiRoot, {}, std::chrono::seconds(10)}, std::move(signedIn), clock);
    }

    // Declared before firestore, which is built with it, and so destroyed after the fixture's
    // pointer to that client.
    SystemClock clock;
    std::shared_ptr<SignedInTokens> tokens = std::make_shared<SignedInTokens>();
    std::shared_ptr<RestFirestore> firestore;
};

} // namespace tessaron::test
