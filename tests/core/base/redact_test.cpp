#include "core/base/redact.h"

#include <gtest/gtest.h>

using tessaron::redactSecrets;

TEST(RedactTest, MasksSecretsAndKeepsTheRest)
{
    struct Case {
        const char *input;
        const char *secret;
        const char *kept;
    };
    const Case cases[] = {
        {"Authorization: Bearer abc.def-ghi", "abc.def-ghi", "Authorization"},
        {R"({"idToken":"s3cr3tvalue","email":"a@b.c"})", "s3cr3tvalue", "a@b.c"},
        {"password=hunter2&user=ram", "hunter2", "user=ram"},
        {R"({"refresh_token": "rt-123"})", "rt-123", "refresh_token"},
        {"token eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.abcdefghijKLMNOP", "eyJzdWIiOiIxMjM0NTY3ODkwIn0",
            "token"},
        {"pin: 1234 for account", "1234", "for account"},
        // Any case, and lines beyond ASCII.
        {"PassWord=hunter2 for Ram", "hunter2", "for Ram"},
        {"AUTHORIZATION: BEARER abc.def", "abc.def", "AUTHORIZATION"},
        {"\xe0\xa4\xb8\xe0\xa5\x82\xe0\xa4\x9a\xe0\xa4\xa8\xe0\xa4\xbe: Id_Token=abc123xyz", "abc123xyz",
            "\xe0\xa4\xb8"},
    };
    for (const auto &c : cases) {
        const QString out = redactSecrets(QString::fromUtf8(c.input));
        EXPECT_FALSE(out.contains(QString::fromUtf8(c.secret))) << c.input << " -> " << qPrintable(out);
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.kept))) << c.input << " -> " << qPrintable(out);
    }
}

TEST(RedactTest, PlainTextUnchanged)
{
    for (const char *line : {"bootstrap: Box cache init completed", "StockNotifier: received 300 stocks from SSE",
             "\xe0\xa4\xac\xe0\xa4\x9c\xe0\xa4\xbe\xe0\xa4\xb0: 300 stocks"}) {
        const QString text = QString::fromUtf8(line);
        EXPECT_EQ(redactSecrets(text), text);
    }
}
