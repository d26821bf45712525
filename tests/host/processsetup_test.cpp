#include "host/processsetup.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <optional>

using namespace tessaron;

TEST(PrepareWebEngineSandbox, OffOnlyForRoot_AndAChosenValueStays)
{
    const std::optional<QByteArray> saved = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        ? std::optional<QByteArray>(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"))
        : std::nullopt;
    const struct {
        const char *name;
        bool root;
        std::optional<QByteArray> before;
        std::optional<QByteArray> after;
    } cases[] = {
        {"root: the sandbox goes off", true, std::nullopt, QByteArray("1")},
        {"another user: untouched", false, std::nullopt, std::nullopt},
        {"root who chose: kept", true, QByteArray("0"), QByteArray("0")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", *c.before);
        else
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        PrepareWebEngineSandbox(c.root);
        EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), *c.after);
        }
    }
    if (saved)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", *saved);
    else
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
}
