/*
 * Decides whether a stored screenshot address may be loaded and rebuilds it for the storage
 * service of this run. An address must match this run's root or the production root, down to the
 * project's bucket, before its object name is carried over. The provider fills in the bucket and
 * root from the Firebase app.
 */
#include "features/admin/feedbackscreenshot.h"

#include "core/firebase/firebaseapp.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseproviders.h"

#include <QUrlQuery>

namespace tessaron {

namespace {

// The object part of a download address under `root`: "/b/{bucket}/o/{name}"
// with the name one encoded component; empty when the address is not one.
QString objectUnder(const QUrl &address, const QUrl &root, const QString &bucket)
{
    if (root.isEmpty() || address.scheme() != root.scheme() || address.host() != root.host()
        || address.port() != root.port() || !address.userInfo().isEmpty())
        return {};
    // Kept encoded so that a slash inside an object name stays %2F: "shots/a.png" arrives as the
    // single part "shots%2Fa.png", while a bare slash means a longer path and is refused below.
    const QString path = address.path(QUrl::FullyEncoded);
    const QString head = root.path(QUrl::FullyEncoded) + QStringLiteral("/b/")
        + QString::fromLatin1(QUrl::toPercentEncoding(bucket)) + QStringLiteral("/o/");
    // The head ends in "/o/", so a bucket whose name merely begins with ours does not match.
    if (!path.startsWith(head))
        return {};
    const QString name = path.mid(head.size());
    return name.contains(QLatin1Char('/')) ? QString() : name;
}

} // namespace

QString FeedbackScreenshotRule::usable(const QString &stored) const
{
    const QString trimmed = stored.trimmed();
    if (bucket.isEmpty() || trimmed.isEmpty())
        return {};
    const QUrl address(trimmed, QUrl::StrictMode);
    if (!address.isValid() || address.hasFragment())
        return {};
    const QUrlQuery query(address);
    // Only an address that asks for the file's content and carries a download token passes.
    if (query.queryItemValue(QStringLiteral("alt")) != QLatin1String("media")
        || query.queryItemValue(QStringLiteral("token")).isEmpty())
        return {};
    const QUrl production = FirebaseEndpoints::production().storage;
    const QUrl here = storage.isEmpty() ? production : storage;
    QString name = objectUnder(address, here, bucket);
    if (name.isEmpty())
        name = objectUnder(address, production, bucket);
    if (name.isEmpty())
        return {};
    // The name is still encoded and goes in as it is; decoding it would split it at its slashes.
    QUrl served = here;
    served.setPath(here.path(QUrl::FullyEncoded) + QStringLiteral("/b/")
            + QString::fromLatin1(QUrl::toPercentEncoding(bucket)) + QStringLiteral("/o/") + name,
        QUrl::StrictMode);
    served.setQuery(address.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return served.toString(QUrl::FullyEncoded);
}

const Provider<FeedbackScreenshotRule> feedbackScreenshotRuleProvider {"feedbackScreenshotRuleProvider",
    [](Ref &ref) {
        // If the app cannot be had, the bucket stays empty and usable() returns nothing for any
        // address.
        auto rule = std::make_shared<FeedbackScreenshotRule>();
        try {
            const std::shared_ptr<FirebaseApp> app = ref.watch(firebaseAppProvider);
            rule->bucket = app->options().storageBucket;
            rule->storage = app->endpoints().storage;
        } catch (...) {
            // No backend project configured: no screenshot loads.
        }
        return rule;
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
