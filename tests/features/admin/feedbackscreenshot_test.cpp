/*
 * Checks which stored screenshot addresses may be loaded, and from where. A FeedbackScreenshotRule
 * is built from a bucket name and a storage root; usable() gives back the address to load, or an
 * empty string for one it refuses. The first rule has a local root, so a good production address
 * comes back moved to that root, and the second has none and returns it unchanged.
 */
#include "features/admin/feedbackscreenshot.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(FeedbackScreenshotRule, OnlyTheProjectBucketsDownloadAddressesLoad_FromThisRunsStorage)
{
    const FeedbackScreenshotRule standIn {
        QStringLiteral("tessaron-app.appspot.com"), QUrl(QStringLiteral("http://127.0.0.1:9199/v0"))};
    // The object's name is a single path segment, so its own slashes are written as %2F. The row
    // with a plain slash after "feedback" is refused for that reason.
    const QString object
        = QStringLiteral("/v0/b/tessaron-app.appspot.com/o/feedback%2Fu1%2Ff1.jpg?alt=media&token=abc");
    const QString served = QStringLiteral("http://127.0.0.1:9199") + object;
    // Most refused rows differ from a good address in one part only: scheme, host, port, bucket,
    // root, alt=media or token. That shows that each of these parts is checked by itself. In the
    // user info row the text before the @ looks like the right host, but the real host is
    // example.com.
    const struct {
        const char *tag;
        QString stored;
        QString usable;
    } cases[] = {
        {"production address, moved here", QStringLiteral("https://firebasestorage.googleapis.com") + object, served},
        {"this run's own address", served, served},
        {"surrounding spaces",
            QStringLiteral("  https://firebasestorage.googleapis.com") + object + QStringLiteral(" "), served},
        {"another bucket",
            QStringLiteral("https://firebasestorage.googleapis.com/v0/b/other.appspot.com/o/f.jpg?alt=media&token=abc"),
            {}},
        {"plain http to production", QStringLiteral("http://firebasestorage.googleapis.com") + object, {}},
        {"another host", QStringLiteral("https://example.com") + object, {}},
        {"a host behind user info", QStringLiteral("https://firebasestorage.googleapis.com@example.com") + object, {}},
        {"another port here", QStringLiteral("http://127.0.0.1:9200") + object, {}},
        {"no token",
            QStringLiteral("https://firebasestorage.googleapis.com/v0/b/tessaron-app.appspot.com/o/f.jpg?alt=media"),
            {}},
        {"metadata, not the file",
            QStringLiteral("https://firebasestorage.googleapis.com/v0/b/tessaron-app.appspot.com/o/f.jpg?token=abc"),
            {}},
        {"a path past the object",
            QStringLiteral("https://firebasestorage.googleapis.com/v0/b/tessaron-app.appspot.com/o/feedback/"
                           "x.jpg?alt=media&token=a"),
            {}},
        {"outside the service's root",
            QStringLiteral(
                "https://firebasestorage.googleapis.com/v1/b/tessaron-app.appspot.com/o/f.jpg?alt=media&token=a"),
            {}},
        {"a page", QStringLiteral("javascript:alert(1)"), {}},
        {"empty", QString(), {}},
    };
    // A refused row expects a null QString, which compares equal to an empty one, so either
    // passes.
    for (const auto &c : cases)
        EXPECT_EQ(standIn.usable(c.stored), c.usable) << c.tag;

    // In production the production address is taken as it is; with no
    // bucket configured nothing loads.
    const FeedbackScreenshotRule production {QStringLiteral("tessaron-app.appspot.com"), {}};
    EXPECT_EQ(production.usable(QStringLiteral("https://firebasestorage.googleapis.com") + object),
        QStringLiteral("https://firebasestorage.googleapis.com") + object);
    EXPECT_EQ(
        FeedbackScreenshotRule().usable(QStringLiteral("https://firebasestorage.googleapis.com") + object), QString());
}
