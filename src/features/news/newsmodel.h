#pragma once

#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// The publishers the app knows; anything else is `unknown`.
enum class NewsSource { nepse, nepalipaisa, merolagani, sharesansar, arthasansar, kchakhabar, bajarkochirfar, unknown };

namespace newssource {
// The lower-case text the backend uses and the feed filter sends (empty for unknown).
QString wire(NewsSource source);
QString label(NewsSource source);
QColor color(NewsSource source);
// Exact, case-insensitive match of a wire text; no trimming, no partial match.
NewsSource fromRaw(const std::optional<QString> &raw);
// The kind's label; for unknown, the raw text with only its first letter in
// capitals, or "News" without one.
QString labelFor(NewsSource kind, const std::optional<QString> &raw);
// The list page's filter choices, in its order.
QList<NewsSource> filterChoices();
std::optional<NewsSource> fromWire(const QString &wire);
} // namespace newssource

// One news item as every news screen shows it. Texts from the server are
// shown as plain text, never as markup.
struct NewsModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QDateTime publishedAt MEMBER publishedAt)
    Q_PROPERTY(QString symbol READ symbolText)
    Q_PROPERTY(QString url READ urlText)
    Q_PROPERTY(QString imageUrl READ imageUrlText)
    Q_PROPERTY(bool hasImageField READ hasImageField)
    Q_PROPERTY(QString source READ sourceText)
    Q_PROPERTY(QString author READ authorText)
    Q_PROPERTY(bool hasBody READ hasBody)
    // The body as readers see it: markup a source sends is taken out.
    Q_PROPERTY(QString bodyText READ bodyText)
    Q_PROPERTY(bool hasImage READ hasImage)
    Q_PROPERTY(bool hasLink READ hasLink)
    Q_PROPERTY(QString sourceLabel READ sourceLabel)
    Q_PROPERTY(QColor sourceColor READ sourceColor)
    Q_PROPERTY(bool hasApproximateTime READ hasApproximateTime)
public:
    QString id;
    QString title;
    QString description;
    QDateTime publishedAt;
    std::optional<QString> symbol;
    std::optional<QString> url;
    std::optional<QString> imageUrl;
    std::optional<QString> source;
    std::optional<QString> author;
    std::optional<QString> content;

    bool operator==(const NewsModel &) const = default;

    bool hasBody() const { return !description.trimmed().isEmpty(); }
    QString bodyText() const;
    bool hasImage() const { return imageUrl && !imageUrl->trimmed().isEmpty(); }
    bool hasLink() const { return url && !url->trimmed().isEmpty(); }
    NewsSource sourceKind() const { return newssource::fromRaw(source); }
    QString sourceLabel() const { return newssource::labelFor(sourceKind(), source); }
    QColor sourceColor() const { return newssource::color(sourceKind()); }
    // That publisher's times are shown only relatively.
    bool hasApproximateTime() const { return sourceKind() == NewsSource::arthasansar; }

    // "just now" for a future time, else the short elapsed text ("now", "5m",
    // "~1h", "3d", "2y"); the caller adds " ago" where it wants one.
    QString relativeTime(const QDateTime &now) const;
    // The relative time for approximate publishers, else "MMM dd, yyyy • hh:mm a"
    // in Nepal time.
    QString detailTimeLabel(const QDateTime &now) const;

    QJsonObject toJson() const;
    QString debugText() const;

    QString symbolText() const { return symbol.value_or(QString()); }
    QString urlText() const { return url.value_or(QString()); }
    QString imageUrlText() const { return imageUrl.value_or(QString()); }
    bool hasImageField() const { return imageUrl.has_value(); }
    QString sourceText() const { return source.value_or(QString()); }
    QString authorText() const { return author.value_or(QString()); }
};

enum class NewsDeepLinkRoute { webview, detail };

namespace newsdeeplink {
// Exactly "webview" opens the web reader; anything else the detail sheet.
NewsDeepLinkRoute routeFromRaw(const std::optional<QString> &raw);
} // namespace newsdeeplink

// Where a news link from a notification opens.
struct NewsDeepLinkTarget {
    NewsModel news;
    bool useWebView = false;

    // The title "News" when empty; the time `now` when none was given; the
    // web reader only for a link that is not blank and the route webview.
    static NewsDeepLinkTarget resolve(const QString &body, const QString &id,
        const std::optional<QDateTime> &publishedAt, NewsDeepLinkRoute route, const std::optional<QString> &source,
        const std::optional<QString> &symbol, const QString &title, const std::optional<QString> &url,
        const QDateTime &now);
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::NewsModel)
