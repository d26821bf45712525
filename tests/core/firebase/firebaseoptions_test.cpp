/*
 * Pins down how Firebase settings and service addresses are picked from build defaults and
 * environment variables, how the app registry handles a second registration, and how the providers
 * act before and after an app exists. Variables reach the code as QProcessEnvironment objects
 * built in the test, so nothing is set on the running process. The expected values come mostly
 * from fromBuild() and production(), which act as the baseline that an override must leave alone
 * or replace.
 */
#include "core/firebase/firebaseappregistry.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firebaseproviders.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {
// Names and values go through fromLatin1, so non-ASCII UTF-8 text would come out garbled. A name
// listed twice keeps its last value, since insert replaces.
QProcessEnvironment environment(std::initializer_list<std::pair<const char *, const char *>> values)
{
    QProcessEnvironment env;
    for (const auto &[name, value] : values)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return env;
}
} // namespace

TEST(FirebaseOptions, EnvironmentReplacesEachBuildSettingOnlyWhenSet)
{
    // The build's values serve as the baseline below, so only the project id is tied to a literal
    // here.
    const FirebaseOptions built = FirebaseOptions::fromBuild();
    EXPECT_EQ(built.projectId, QStringLiteral("tessaron-app"));
    EXPECT_FALSE(built.apiKey.isEmpty());
    EXPECT_EQ(FirebaseOptions::fromEnvironment(QProcessEnvironment()), built);

    // Both ways of falling back are covered: the bucket is given but blank, and the app id is not
    // given at all.
    const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment({
        {"TESSARON_FIREBASE_PROJECT_ID", "demo-local"}, {"TESSARON_FIREBASE_API_KEY", "local-key"},
        {"TESSARON_FIREBASE_STORAGE_BUCKET", "  "}, // blank counts as unset
    }));
    EXPECT_EQ(options.projectId, QStringLiteral("demo-local"));
    EXPECT_EQ(options.apiKey, QStringLiteral("local-key"));
    EXPECT_EQ(options.storageBucket, built.storageBucket);
    EXPECT_EQ(options.appId, built.appId);
}

TEST(FirebaseEndpoints, StandInHostsReplaceOnlyTheirService)
{
    // The project id is changed because the functions address contains it, as the expected
    // "demo-local" path segment shows.
    FirebaseOptions options = FirebaseOptions::fromBuild();
    options.projectId = QStringLiteral("demo-local");
    // Changing the project id alone moves no address; only a host variable does.
    EXPECT_EQ(FirebaseEndpoints::fromEnvironment(options, QProcessEnvironment()), FirebaseEndpoints::production());

    const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options,
        environment({
            {"TESSARON_AUTH_EMULATOR_HOST", "127.0.0.1:9099"},
            {"TESSARON_FIRESTORE_EMULATOR_HOST", "http://localhost:8080/"},
            {"TESSARON_FUNCTIONS_EMULATOR_HOST", "127.0.0.1:5001"},
            {"TESSARON_STORAGE_EMULATOR_HOST", "not a host"},
            {"TESSARON_REMOTE_CONFIG_EMULATOR_HOST", "ftp://127.0.0.1:1"},
        }));
    // One host stands in for two services, so the real host name becomes the first path segment
    // and keeps them apart.
    EXPECT_EQ(endpoints.auth.toString(), QStringLiteral("http://127.0.0.1:9099/identitytoolkit.googleapis.com/v1"));
    EXPECT_EQ(endpoints.secureToken.toString(), QStringLiteral("http://127.0.0.1:9099/securetoken.googleapis.com/v1"));
    // This host was given with a scheme and a trailing slash, the others as bare host and port;
    // neither form may double the scheme or the slash.
    EXPECT_EQ(endpoints.firestore.toString(), QStringLiteral("http://localhost:8080/v1"));
    EXPECT_EQ(endpoints.functions.toString(), QStringLiteral("http://127.0.0.1:5001/demo-local/us-central1"));
    // Malformed values are ignored, not half-used.
    EXPECT_EQ(endpoints.storage, FirebaseEndpoints::production().storage);
    // publicStorage follows the storage variable, so a malformed value there has to leave both
    // addresses alone.
    EXPECT_EQ(endpoints.publicStorage, FirebaseEndpoints::production().publicStorage);
    EXPECT_EQ(endpoints.remoteConfig, FirebaseEndpoints::production().remoteConfig);

    // The stand-in that serves storage serves the buckets' public files too.
    const FirebaseEndpoints storage = FirebaseEndpoints::fromEnvironment(
        options, environment({{"TESSARON_STORAGE_EMULATOR_HOST", "127.0.0.1:9199"}}));
    EXPECT_EQ(storage.storage.toString(), QStringLiteral("http://127.0.0.1:9199/v0"));
    EXPECT_EQ(storage.publicStorage.toString(), QStringLiteral("http://127.0.0.1:9199"));
    EXPECT_EQ(
        FirebaseEndpoints::production().publicStorage.toString(), QStringLiteral("https://storage.googleapis.com"));
}

TEST(FirebaseAppRegistry, SecondInitialisation_IsDuplicateAppAndKeepsTheFirst)
{
    FirebaseAppRegistry registry;
    EXPECT_THROW(registry.app(), FirebaseException);
    FirebaseOptions first = FirebaseOptions::fromBuild();
    registry.initializeApp(first, FirebaseEndpoints::production());

    // The project id is the one difference, which lets the later check tell which of the two
    // registrations was kept.
    FirebaseOptions second = first;
    second.projectId = QStringLiteral("other");
    try {
        registry.initializeApp(second, FirebaseEndpoints::production());
        ADD_FAILURE() << "no error";
    } catch (const FirebaseException &error) {
        EXPECT_EQ(error.code(), QStringLiteral("duplicate-app"));
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("duplicate-app")));
    }
    EXPECT_EQ(registry.app()->options().projectId, first.projectId);
    // Uniqueness is per app name: the options just refused for the default app are accepted under
    // another name.
    EXPECT_NO_THROW(registry.initializeApp(second, FirebaseEndpoints::production(), QStringLiteral("secondary")));
}

TEST(FirebaseProviders, UnconfiguredClientsFailClearly_FunctionsFollowTheDefaultApp)
{
    ProviderContainer container;
    try {
        container.read(firestoreProvider);
        ADD_FAILURE() << "no error";
    } catch (const FirebaseException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("no document database configured"));
    }
    // The same container reads this provider again after the app is initialised, so the failure
    // here must not be remembered.
    EXPECT_THROW(container.read(firebaseFunctionsProvider), FirebaseException) << "no app initialised yet";

    FirebaseOptions options = FirebaseOptions::fromBuild();
    FirebaseEndpoints endpoints = FirebaseEndpoints::production();
    endpoints.functions = QUrl(QStringLiteral("http://127.0.0.1:5001/tessaron-app/us-central1"));
    container.read(firebaseAppRegistryProvider)->initializeApp(options, endpoints);

    auto functions = std::dynamic_pointer_cast<HttpFirebaseFunctions>(container.read(firebaseFunctionsProvider));
    // ASSERT ends the test when the cast gives null, before the pointer is used below.
    ASSERT_TRUE(functions);
    EXPECT_EQ(functions->endpoint(QStringLiteral("get_nepse_graph")).toString(),
        QStringLiteral("http://127.0.0.1:5001/tessaron-app/us-central1/get_nepse_graph"));
}
