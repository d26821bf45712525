#pragma once

#include <QDateTime>
#include <QJSValue>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

class Clock;
class ShareSheet;
class UrlLauncher;

// The news screens' rules for QML: NewsFormat.relative(publishedAt),
// NewsFormat.detail(publishedAt, source), NewsFormat.opensReader(url),
// NewsFormat.share(text), the filter choices and the reader's subtitle.
class NewsFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static NewsFormat *create(QQmlEngine *engine, QJSEngine *);
    NewsFormat(std::shared_ptr<Clock> clock, std::shared_ptr<ShareSheet> share, QObject *parent = nullptr);
    ~NewsFormat() override;

    Q_INVOKABLE QString relative(const QDateTime &publishedAt) const;
    Q_INVOKABLE QString detail(const QDateTime &publishedAt, const QString &source) const;
    // The reader takes only a link that is an http(s) address; any other
    // item opens its detail sheet.
    Q_INVOKABLE static bool opensReader(const QString &url);
    // The Image source of an item's picture: the disk-cached one of an
    // http(s) address, else empty (the placeholder).
    Q_INVOKABLE QString pictureSource(const QString &imageUrl) const;
    // [{value: "" | wire, label, color}], "All" (without a colour) first.
    Q_INVOKABLE static QVariantList sourceChoices();
    // The publisher's label, else the link's host without "www.", else "".
    Q_INVOKABLE static QString readerSubtitle(const QString &url, const QString &source);
    // The share sheet's text of an item: title, a blank line and the body
    // (or the link); the title alone without either.
    Q_INVOKABLE static QString shareText(const QString &title, const QString &extra);
    // An item's body: its "bodyText", else its "description", else "". A
    // NewsModel always has a body text; an item made as a plain object (a
    // push's) may carry only the description.
    Q_INVOKABLE static QString bodyOf(const QJSValue &item);
    Q_INVOKABLE void share(const QString &text) const;
    // Every text under a kit component that shows a server's or a user's
    // words, as plain text rather than markup.
    Q_INVOKABLE static void showPlain(QQuickItem *root);
    // The link in the system's browser; false (and the caller says so) when
    // it could not be opened.
    Q_INVOKABLE bool openExternally(const QString &url) const;
    // The push data of a "news" notification, resolved: {useWebView, url,
    // title, description, source, symbol, publishedAt, id}.
    Q_INVOKABLE QVariantMap fromPushData(const QVariantMap &data, const QString &body, const QString &title) const;

private:
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<ShareSheet> m_share;
    std::shared_ptr<UrlLauncher> m_launcher;
};

} // namespace tessaron
