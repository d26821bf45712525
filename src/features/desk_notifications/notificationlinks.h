#pragma once

#include "features/desk_notifications/appnotification.h"
#include "features/services/servicecatalogue.h"

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <variant>

namespace tessaron {

// A mention of a tool in a notification's text, shown as the tool's title
// (a feature key) or as written (the tool's title itself). Offsets are UTF-16
// code units, end exclusive.
struct FeatureLink {
    qsizetype start = 0;
    qsizetype end = 0;
    QString text;
    ServiceItem item;
    bool operator==(const FeatureLink &) const = default;
};

// A stock symbol in a notification's text, as written.
struct SymbolLink {
    qsizetype start = 0;
    qsizetype end = 0;
    QString text;
    QString symbol;
    bool operator==(const SymbolLink &) const = default;
};

using NotificationLink = std::variant<FeatureLink, SymbolLink>;

qsizetype linkStart(const NotificationLink &link);
qsizetype linkEnd(const NotificationLink &link);
// "Open " and the tool's title, or "View " and the symbol.
QString linkActionLabel(const NotificationLink &link);
// The address a rich text carries for the link: "symbol:" or "feature:" and
// the symbol or tool title, percent-encoded.
QString linkHref(const NotificationLink &link);

namespace NotificationLinkParser {

// The links of one text, ordered by start and never overlapping: tool keys
// ("rsi_filter"), the data's "feature" tool by its title, and capitalised
// symbols that are the data's "symbol" or listed.
QList<NotificationLink> parse(const QString &text, const QJsonObject &data, const QSet<QString> &listedSymbols);

} // namespace NotificationLinkParser

// The action of a notification shown in full: the data's "feature" tool,
// else the first tool link of the title then the body, else the first symbol
// link when the links name exactly one symbol; none otherwise.
std::optional<NotificationLink> primaryNotificationLink(
    const QString &title, const QString &body, const QJsonObject &data, const QSet<QString> &listedSymbols);
// The desktop's link for a notification without a target.
std::optional<NotificationLink> deskSheetLink(const AppNotification &notification, const QSet<QString> &listedSymbols);

// The text as rich text with its links; every piece of the server's text is
// escaped, so markup in it shows as written. linkColor: "#RRGGBB".
QString linkedNotificationHtml(
    const QString &text, const QJsonObject &data, const QSet<QString> &listedSymbols, const QString &linkColor);

} // namespace tessaron
