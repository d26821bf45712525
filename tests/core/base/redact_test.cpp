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
    };
    for (const auto &c : cases) {
        const QString out = redactSecrets(QString::fromUtf8(c.input));
        EXPECT_FALSE(out.contains(QString::fromUtf8(c.secret))) << c.input << " -> " << qPrintable(out);
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.kept))) << c.input << " -> " << qPrintable(out);
    }
}

TEST(RedactTest, PlainTextUnchanged)
{
    const QString text = QStringLiteral("bootstrap: Box cache init completed");
    EXPECT_EQ(redactSecrets(text), text);
}
