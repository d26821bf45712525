/*
 * Reads the storage provider from a container holding a fake clock and an initialized app, and
 * checks that the result is the REST client with that app's bucket and storage endpoint.
 */
#include "core/firebase/storage/firebasestorageproviders.h"

#include "fakeclock.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(FirebaseStorageProvider, BuildsTheRestClientOnTheDefaultAppsBucketAndEndpoint)
{
    ProviderContainer container;
    container.overrideWithValue<Clock>(clockProvider, std::make_shared<test::FakeClock>());
    FirebaseOptions options;
    options.projectId = QStringLiteral("tessaron-app");
    options.storageBucket = QStringLiteral("tessaron-app.appspot.com");
    FirebaseEndpoints endpoints = FirebaseEndpoints::production();
    endpoints.storage = QUrl(QStringLiteral("http://127.0.0.1:9199/v0"));
    // Done before the storage provider is read, so that the app's options and endpoints exist when
    // the client is built.
    container.read(firebaseAppRegistryProvider)->initializeApp(options, endpoints);

    const std::shared_ptr<FirebaseStorage> storage = container.read(firebaseStorageProvider);

    const auto *rest = dynamic_cast<const RestFirebaseStorage *>(storage.get());
    // The cast gives null for another implementation, and the assertion ends the test before the
    // pointer is used.
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->root(), endpoints.storage);
    EXPECT_EQ(rest->bucket(), options.storageBucket);
}
