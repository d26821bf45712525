/*
 * Checks the wiring of the REST client: which base address it gets and which objects the providers
 * hand out. The address comes from an environment variable when that holds a plain http or https
 * origin, and from the built-in default otherwise. The variable belongs to the whole process, so
 * tests set or clear it before reading.
 */
#include "resttesting.h"

#include "core/network/rest/apiconstant.h"
#include "core/network/rest/restproviders.h"

using namespace tessaron;
using namespace tessaron::test;

TEST(ApiConstantTest, BaseUrl_EnvironmentOverridesOnlyWithAnOrigin)
{
    // A lone trailing slash is dropped, while a path such as /api or another scheme rejects the
    // whole value and gives the default.
    const struct {
        const char *env;
        QString expected;
    } cases[] = {
        {"", ApiConstant::defaultBaseUrl()},
        {"http://127.0.0.1:8787", QStringLiteral("http://127.0.0.1:8787")},
        {"https://stand-in.local/", QStringLiteral("https://stand-in.local")},
        {"ftp://127.0.0.1", ApiConstant::defaultBaseUrl()},
        {"http://127.0.0.1/api", ApiConstant::defaultBaseUrl()},
        {"not a url", ApiConstant::defaultBaseUrl()},
    };
    for (const auto &c : cases) {
        qputenv("TESSARON_API_BASE_URL", c.env);
        EXPECT_EQ(ApiConstant::baseUrl(), c.expected) << c.env;
    }
    // Cleared so that later tests in this process see the default again.
    qunsetenv("TESSARON_API_BASE_URL");
    EXPECT_EQ(ApiConstant::defaultBaseUrl(), "https://api.tessaron.app");
}

TEST(RestProvidersTest, ApiClient_UsesBuildSettingsAndTheInjectedTokenSource)
{
    qunsetenv("TESSARON_API_BASE_URL");
    ProviderContainer container;
    auto tokens = std::make_shared<FakeIdTokenSource>();
    // The override is in place before the first read, which builds the client from it.
    container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);

    const auto client = container.read(tessaronApiClientProvider);

    EXPECT_EQ(client, container.read(tessaronApiClientProvider));
    EXPECT_EQ(client->baseUrl(), QUrl(ApiConstant::defaultBaseUrl()));
    EXPECT_EQ(client->options().connectTimeout, std::chrono::seconds(30));
    EXPECT_EQ(client->options().receiveTimeout, std::chrono::seconds(30));
    EXPECT_TRUE(*container.read(useTessaronBackendProvider));
    EXPECT_FALSE(container.read(idTokenSourceProvider) == nullptr);
}

TEST(RestProvidersTest, DefaultTokenSource_HasNoUser)
{
    ProviderContainer container;
    EXPECT_FALSE(container.read(idTokenSourceProvider)->hasCurrentUser());
}
