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
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        firestore = std::make_shared<RestFirestore>(
            RestFirestore::Settings {project, apiRoot, {}, std::chrono::seconds(10)}, tokens, clock);
    }

    void signIn(const char *email, const QString &password)
    {
        const QJsonObject session = standin().signIn(QString::fromLatin1(email), password);
        ASSERT_FALSE(session.isEmpty()) << email;
        tokens->token = session.value(QStringLiteral("idToken")).toString();
    }

    SystemClock clock;
    std::shared_ptr<SignedInTokens> tokens = std::make_shared<SignedInTokens>();
    std::shared_ptr<RestFirestore> firestore;
};

} // namespace tessaron::test
