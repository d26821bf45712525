/*
 * Gives QML the wording and choices the news screens share, and turns a notification's data into
 * an item they can show. create() builds the singleton from the engine's provider container; the
 * clock has a fallback, while the share sheet and the launcher may be absent and are tested before
 * use. Times and labels are worked out by NewsModel and newssource, so the rules stay in one place
 * and this class mostly adapts arguments and results.
 */
#include "features/news/newsformat.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/services/safelaunchurl.h"
#include "core/services/serviceproviders.h"
#include "features/news/newsmodel.h"
#include "features/news/newspictures.h"
#include "kits/interface/sharesheet.h"
#include "kits/web/websurface.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QRectF>
#include <QUrl>

namespace tessaron {

NewsFormat *NewsFormat::create(QQmlEngine *engine, QJSEngine *)
{
    std::shared_ptr<Clock> clock;
    std::shared_ptr<ShareSheet> share;
    if (ProviderContainer *container = ProviderWatchBase::container(engine)) {
        clock = container->read(clockProvider);
        share = container->read(shareSheetProvider);
    }
    // relative(), detail() and fromPushData() use the clock without a test, so it must be set even
    // when the engine has no container.
    if (!clock)
        clock = SystemClock::shared();
    // The pictures' provider is this engine's before any picture asks.
    if (engine)
        NewsPictures::install(*engine);
    auto *format = new NewsFormat(std::move(clock), std::move(share));
    // The constructor takes no launcher, so it is set afterwards; without a container it stays
    // null and openExternally() returns false.
    if (ProviderContainer *container = ProviderWatchBase::container(engine))
        format->m_launcher = container->read(urlLauncherProvider);
    return format;
}

NewsFormat::NewsFormat(std::shared_ptr<Clock> clock, std::shared_ptr<ShareSheet> share, QObject *parent)
    : QObject(parent), m_clock(std::move(clock)), m_share(std::move(share))
{
}

NewsFormat::~NewsFormat() = default;

QString NewsFormat::relative(const QDateTime &publishedAt) const
{
    NewsModel news;
    news.publishedAt = publishedAt;
    return news.relativeTime(m_clock->now());
}

QString NewsFormat::detail(const QDateTime &publishedAt, const QString &source) const
{
    // A throwaway item with just the fields the label reads. The source matters because it decides
    // between a relative time and a date.
    NewsModel news;
    news.publishedAt = publishedAt;
    news.source = source;
    return news.detailTimeLabel(m_clock->now());
}

QString NewsFormat::pictureSource(const QString &imageUrl) const
{
    return NewsPictures::sourceOf(imageUrl);
}

bool NewsFormat::opensReader(const QString &url)
{
    return webview::isWebAddress(url);
}

QVariantList NewsFormat::sourceChoices()
{
    // The empty value of "All" is what NewsWatch takes as no source filter, so a choice's value
    // can be handed to it as it is.
    QVariantList choices {
        QVariantMap {{QStringLiteral("value"), QString()}, {QStringLiteral("label"), QStringLiteral("All")}}};
    for (NewsSource source : newssource::filterChoices())
        choices.append(QVariantMap {{QStringLiteral("value"), newssource::wire(source)},
            {QStringLiteral("label"), newssource::label(source)},
            {QStringLiteral("color"), newssource::color(source)}});
    return choices;
}

QString NewsFormat::readerSubtitle(const QString &url, const QString &source)
{
    // A source the app doesn't know still wins over the host: "myPaper" gives "Mypaper".
    if (!source.trimmed().isEmpty())
        return newssource::labelFor(newssource::fromRaw(source), source);
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty())
        return {};
    QString host = address.host();
    if (host.startsWith(QLatin1String("www.")))
        host = host.mid(4);
    return host;
}

QString NewsFormat::shareText(const QString &title, const QString &extra)
{
    // Trimming is only for the test; the extra text is added with its own spaces and line breaks.
    return extra.trimmed().isEmpty() ? title : title + QStringLiteral("\n\n") + extra;
}

QString NewsFormat::bodyOf(const QJSValue &item)
{
    for (const QString &key : {QStringLiteral("bodyText"), QStringLiteral("description")}) {
        const QJSValue value = item.property(key);
        // Only a missing or null property moves on to the next key. An empty "bodyText" counts as
        // found and hides the description.
        if (!value.isUndefined() && !value.isNull())
            return value.toString();
    }
    return {};
}

void NewsFormat::share(const QString &text) const
{
    if (!m_share)
        return;
    // The sheet and the text are passed by value, so both outlive this call and the coroutine
    // needs nothing from this object.
    startDetached([](std::shared_ptr<ShareSheet> sheet, QString text) -> QCoro::Task<> {
        try {
            co_await sheet->share({}, QString(), std::move(text), QString(), QRectF());
        } catch (...) {
            // The sheet reports its own failure.
        }
    }(m_share, text));
}

void NewsFormat::showPlain(QQuickItem *root)
{
    if (!root)
        return;
    if (root->inherits("QQuickText") || root->inherits("QQuickTextEdit"))
        root->setProperty("textFormat", 0); // Text.PlainText
    // Goes down the whole tree as it is now; items created later need another call.
    for (QQuickItem *child : root->childItems())
        showPlain(child);
}

bool NewsFormat::openExternally(const QString &url) const
{
    return m_launcher
        && safeLaunchUrl(
            *m_launcher, url, {}, QString::fromLatin1(DefaultLaunchFailureMessage), LaunchMode::externalApplication);
}

QVariantMap NewsFormat::fromPushData(const QVariantMap &data, const QString &body, const QString &title) const
{
    // Keeps a missing or null entry apart from one that is there, so that symbol, source and url
    // stay unset in the item.
    const auto textOf = [&data](const char *key) -> std::optional<QString> {
        const QVariant value = data.value(QLatin1String(key));
        if (!value.isValid() || value.isNull())
            return std::nullopt;
        return value.toString();
    };
    std::optional<QDateTime> published;
    if (const auto text = textOf("published_at")) {
        // A time that neither format can read leaves `published` empty, and resolve() then takes
        // the clock's time.
        QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
        if (!parsed.isValid())
            parsed = QDateTime::fromString(*text, Qt::ISODate);
        if (parsed.isValid())
            published = parsed;
    }
    const NewsDeepLinkTarget target = NewsDeepLinkTarget::resolve(body, textOf("news_id").value_or(QString()),
        published, newsdeeplink::routeFromRaw(textOf("route")), textOf("source"), textOf("symbol"), title,
        textOf("url"), m_clock->now());
    const NewsModel &news = target.news;
    // resolve() asks only for a link that isn't blank; opensReader() adds that it is a web
    // address. A "webview" push with any other link therefore opens the detail sheet. The map has
    // no "bodyText", so bodyOf() falls back to its description.
    return {{QStringLiteral("useWebView"), target.useWebView && opensReader(news.urlText())},
        {QStringLiteral("id"), news.id}, {QStringLiteral("title"), news.title},
        {QStringLiteral("description"), news.description}, {QStringLiteral("publishedAt"), news.publishedAt},
        {QStringLiteral("url"), news.urlText()}, {QStringLiteral("source"), news.sourceText()},
        {QStringLiteral("symbol"), news.symbolText()}, {QStringLiteral("author"), QString()},
        {QStringLiteral("hasBody"), news.hasBody()}, {QStringLiteral("sourceLabel"), news.sourceLabel()},
        {QStringLiteral("sourceColor"), news.sourceColor()}};
}

} // namespace tessaron

#include "moc_newsformat.cpp"
