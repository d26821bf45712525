#include "core/di/providercontainer.h"
#include "core/firebase/firebaseapp.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firebaseproviders.h"
#include "core/services/desktopupdateservice.h"
#include "features/home/homepage.h"

#include "asynctesting.h"
#include "logcapture.h"
#include "standintest.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {

using UpdateIntegrationTest = test::StandinTest;

} // namespace

// A development run points its clients at the stand-in; its update check then
// reads the manifest there and finds the build up to date.
TEST_F(UpdateIntegrationTest, HomeUpdateCheck_ReadsTheStandinsManifest_AndIsUpToDate)
{
    const FirebaseOptions options = FirebaseOptions::fromBuild();
    ProviderContainer container;
    container.overrideWithValue(firebaseAppProvider,
        std::make_shared<FirebaseApp>(QString::fromLatin1(FirebaseApp::DefaultName), options,
            FirebaseEndpoints::fromEnvironment(options, standin().clientEnvironment())));
    // Capturing starts before the service is read, so a line logged while it is built counts too.
    test::LogCapture log;

    const std::shared_ptr<DesktopUpdateService> updates = container.read(desktopUpdateServiceProvider);
    ASSERT_TRUE(updates->supported());
    EXPECT_FALSE(test::waitFor(updates->checkForUpdate()));

    EXPECT_EQ(log.errors, QStringList {});
    EXPECT_EQ(log.count(QStringLiteral("Desktop update: up to date (")), 1) << log.lines.join(u'\n').toStdString();
    EXPECT_TRUE(standin().log().contains(
        QStringLiteral("GET /") + options.storageBucket + QStringLiteral("/downloads/version.json -> 200")))
        << standin().log().toStdString();
}
