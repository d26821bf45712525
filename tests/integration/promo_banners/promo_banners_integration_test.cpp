#include "asynctesting.h"
#include "core/base/clock.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/storage/inmemorysecurestore.h"
#include "features/app_reviews/reviewrepository.h"
#include "features/promo_banners/promobannerrepository.h"

#include "standintest.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

class BannersIntegrationTest : public test::StandinTest {
protected:
    // The stores over the HTTPS clients, signed in as the demo user.
    void SetUp() override
    {
        StandinTest::SetUp();
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        auth = std::make_shared<RestFirebaseAuth>(settings, clock, secureStore);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        // Firestore holds the same auth object as the fixture, so a test changes whose requests
        // these are by signing out and in on auth.
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, auth, clock);
        test::waitFor(auth->signInWithEmailAndPassword(
            QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword()));
    }

    // Blocks until the reply finishes. Any network error gives an empty array, which
    // QImage::fromData turns into a null image, so a failed download shows up in the caller's null
    // check.
    QByteArray download(const QUrl &url)
    {
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(url));
        test::waitOrFail([reply] { return reply->isFinished(); }, 10s);
        // Deletion is only scheduled here, so the reply can still be read on the next line.
        reply->deleteLater();
        return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    }

    // Declared before auth and firestore, which are built with it, so it is destroyed after them.
    SystemClock clock;
    FirebaseEndpoints endpoints;
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
};

} // namespace

TEST_F(BannersIntegrationTest, OnlyTheLiveBannerIsListed_AndItsPictureIsServedHere)
{
    PromoBannerRepository store(*firestore, clock, endpoints.storage);
    const QList<PromoBanner> live = test::waitFor(store.fetchLive());
    ASSERT_EQ(live.size(), 1) << "the ended banner is left out";
    const PromoBanner &banner = live.first();
    EXPECT_EQ(banner.id, std::optional<QString>("demo-banner-live"));
    EXPECT_EQ(banner.action, PromoBannerAction::feature);
    EXPECT_EQ(banner.featureKey, std::optional<QString>("smart_portfolio"));
    EXPECT_EQ(banner.frequency, PromoBannerFrequency::daily) << "a start after a sign-in the same day shows it no more";
    ASSERT_TRUE(banner.imageUrl.startsWith(endpoints.storage.toString())) << banner.imageUrl.toStdString();

    const QImage picture = QImage::fromData(download(QUrl(banner.imageUrl)));
    // A null image has width and height 0 and would pass the ratio check below, so it has to stop
    // the test here.
    ASSERT_FALSE(picture.isNull());
    // Cross-multiplied to avoid rounding in integer division: 800 by 1000 gives 4000 on both
    // sides.
    EXPECT_EQ(picture.width() * 5, picture.height() * 4) << "a 4:5 picture";
}

TEST_F(BannersIntegrationTest, SeededReviews_SumUpForAnAdmin)
{
    // Reviews are their senders' and the console's to read.
    test::waitFor(auth->signOut());
    test::waitFor(auth->signInWithEmailAndPassword(
        QString::fromLatin1(StandinProcess::AdminEmail), StandinProcess::adminPassword()));
    ReviewRepository reviews(*firestore, clock);
    const ReviewStats stats = test::waitFor(reviews.getReviewStats());
    EXPECT_EQ(stats.total, 8);
    // The sum of stars follows from the distribution below: 1 + 2 + 3 + 3 * 4 + 2 * 5 = 28 over 8
    // reviews, an average of 3.5.
    EXPECT_DOUBLE_EQ(stats.average, 28.0 / 8.0);
    EXPECT_EQ(stats.distribution, (QList<QPair<int, int>> {{1, 1}, {2, 1}, {3, 1}, {4, 3}, {5, 2}}));
    EXPECT_EQ(stats.nativeCount, 2);
    EXPECT_EQ(stats.feedbackCount, 5);
}
