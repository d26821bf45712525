/*
 * Finds features and stock symbols mentioned in a notification and turns them into links. The
 * parser collects candidates from feature tokens, from the title of the feature named in the data
 * and from symbols, then sorts them and removes overlaps. linkedNotificationHtml() relies on that
 * order to put rich text together in one pass. primaryNotificationLink() picks a single link for
 * the whole notification, or none when several symbols compete.
 */
#include "features/desk_notifications/notificationlinks.h"

#include "features/services/featurelinks.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace tessaron {

qsizetype linkStart(const NotificationLink &link)
{
    return std::visit([](const auto &l) { return l.start; }, link);
}

qsizetype linkEnd(const NotificationLink &link)
{
    return std::visit([](const auto &l) { return l.end; }, link);
}

QString linkActionLabel(const NotificationLink &link)
{
    if (const auto *feature = std::get_if<FeatureLink>(&link))
        return QStringLiteral("Open ") + feature->item.title;
    // A link that is not a feature is a symbol, so std::get cannot fail here.
    return QStringLiteral("View ") + std::get<SymbolLink>(link).symbol;
}

QString linkHref(const NotificationLink &link)
{
    // The title is percent-encoded, so "A B" gives "feature:A%20B"; whoever handles the link has
    // to decode it.
    if (const auto *feature = std::get_if<FeatureLink>(&link))
        return QStringLiteral("feature:") + QString::fromLatin1(QUrl::toPercentEncoding(feature->item.title));
    return QStringLiteral("symbol:") + QString::fromLatin1(QUrl::toPercentEncoding(std::get<SymbolLink>(link).symbol));
}

namespace {

std::optional<QString> trimmedText(const QJsonObject &data, const char *key)
{
    // A missing key, a non-string and blank text all give none, so callers have one case to test.
    const QJsonValue value = data.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// The data's "feature" as text, whatever its JSON type.
std::optional<QString> featureText(const QJsonObject &data)
{
    const QJsonValue value = data.value(QLatin1String("feature"));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (value.isString())
        return value.toString();
    // Whole numbers lose their fraction: 5.0 becomes "5".
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return std::nullopt;
}

} // namespace

QList<NotificationLink> NotificationLinkParser::parse(
    const QString &text, const QJsonObject &data, const QSet<QString> &listedSymbols)
{
    QList<NotificationLink> found;
    if (text.isEmpty())
        return found;
    // A token that resolves to no feature stays plain text. The link covers the token's range but
    // shows the item's title.
    for (auto it = FeatureLinks::tokenPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (const auto item = FeatureLinks::resolve(match.captured()))
            found.append(FeatureLink {match.capturedStart(), match.capturedEnd(), item->title, *item});
    }
    if (const auto feature = trimmedText(data, "feature")) {
        if (const auto item = FeatureLinks::resolve(*feature)) {
            // Escaping makes punctuation in the title match literally, and the word boundaries
            // keep it from matching inside a longer word. These links show the text's own
            // spelling, not the item's.
            const QRegularExpression title(
                QStringLiteral("\\b") + QRegularExpression::escape(item->title) + QStringLiteral("\\b"),
                QRegularExpression::CaseInsensitiveOption);
            for (auto it = title.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                found.append(FeatureLink {match.capturedStart(), match.capturedEnd(), match.captured(), *item});
            }
        }
    }
    std::optional<QString> dataSymbol = trimmedText(data, "symbol");
    // Upper-cased because the pattern below finds capitals and digits alone.
    if (dataSymbol)
        dataSymbol = dataSymbol->toUpper();
    // A capital followed by 1 to 14 capitals or digits, so 2 to 15 characters: "AB1" fits, "A" and
    // "Ab" do not.
    static const QRegularExpression symbolPattern(QStringLiteral("\\b[A-Z][A-Z0-9]{1,14}\\b"));
    for (auto it = symbolPattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString symbol = match.captured();
        // Any word in capitals fits the pattern, so it must also be the data's symbol or a listed
        // one. Without a data symbol the first comparison is false.
        if (symbol == dataSymbol || listedSymbols.contains(symbol))
            found.append(SymbolLink {match.capturedStart(), match.capturedEnd(), symbol, symbol});
    }
    // Stable, so at an equal start the source searched first wins the overlap check: token, then
    // title, then symbol.
    std::stable_sort(found.begin(), found.end(),
        [](const NotificationLink &a, const NotificationLink &b) { return linkStart(a) < linkStart(b); });
    QList<NotificationLink> kept;
    // The end index is exclusive, so touching links both stay. Of 0 to 10, 5 to 8 and 10 to 14,
    // the middle one is dropped.
    for (const NotificationLink &link : std::as_const(found)) {
        if (kept.isEmpty() || linkStart(link) >= linkEnd(kept.last()))
            kept.append(link);
    }
    return kept;
}

std::optional<NotificationLink> primaryNotificationLink(
    const QString &title, const QString &body, const QJsonObject &data, const QSet<QString> &listedSymbols)
{
    // The data's feature outranks anything in the text. Its range is 0 to 0 because it was not
    // found at a place in the text.
    if (const auto item = FeatureLinks::resolve(featureText(data)))
        return FeatureLink {0, 0, item->title, *item};
    // Title and body are parsed apart, so positions in the joined list refer to different strings
    // and must not be compared.
    QList<NotificationLink> links = NotificationLinkParser::parse(title, data, listedSymbols);
    links.append(NotificationLinkParser::parse(body, data, listedSymbols));
    for (const NotificationLink &link : std::as_const(links)) {
        if (std::holds_alternative<FeatureLink>(link))
            return link;
    }
    QSet<QString> symbols;
    std::optional<NotificationLink> first;
    // The loop above returned on any feature, so only symbols are left.
    for (const NotificationLink &link : std::as_const(links)) {
        const auto &symbol = std::get<SymbolLink>(link);
        symbols.insert(symbol.symbol);
        if (!first)
            first = link;
    }
    // Distinct symbols count: "ABC" mentioned twice gives its first link, "ABC" and "XYZ" give
    // none.
    return symbols.size() == 1 ? first : std::nullopt;
}

std::optional<NotificationLink> deskSheetLink(const AppNotification &notification, const QSet<QString> &listedSymbols)
{
    return primaryNotificationLink(notification.title, notification.body, notification.data, listedSymbols);
}

namespace {

// Plain text as rich text: markup escaped, line breaks kept.
QString escapedText(QStringView text)
{
    // Escaping comes first; the other way round, the inserted break tag would itself be escaped.
    return text.toString().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

QString linkedNotificationHtml(
    const QString &text, const QJsonObject &data, const QSet<QString> &listedSymbols, const QString &linkColor)
{
    // For "Buy ABC now" with ABC listed, the link spans 4 to 7: "Buy " is escaped, the anchor is
    // added, and " now" follows after the loop.
    const QList<NotificationLink> links = NotificationLinkParser::parse(text, data, listedSymbols);
    QString html;
    qsizetype from = 0;
    for (const NotificationLink &link : links) {
        html += escapedText(QStringView(text).mid(from, linkStart(link) - from));
        const QString shown = std::visit([](const auto &l) { return l.text; }, link);
        // One arg() call fills the three places in a single pass. Chained calls would take the
        // "%2" of an encoded slash, "%2F", in the href for a place marker.
        html += QStringLiteral("<a href=\"%1\"><font color=\"%2\"><b>%3</b></font></a>")
                    .arg(linkHref(link).toHtmlEscaped(), linkColor.toHtmlEscaped(), shown.toHtmlEscaped());
        from = linkEnd(link);
    }
    // Adds what follows the last link; without links this is the whole text.
    html += escapedText(QStringView(text).mid(from));
    return html;
}

} // namespace tessaron
