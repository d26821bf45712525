#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace tessaron {

// Announcement pictures, decoded no larger than the pop-up ever draws them:
// QML shows PromoBannerPictures.sourceOf(imageUrl) in an Image. The bound is
// fixed (the widest card's 4:5 picture box at the screen's pixel density),
// so a resize does not decode a picture again, and the preload, the card and
// its canvas share one decode. Web addresses and local files are read; any
// other address is an error, and the placeholder shows.
class PromoBannerPictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr const char *ProviderId = "promobannerpicture";
    // The pop-up's card is never wider than this (logical px).
    static constexpr int WidestCard = 400;

    static PromoBannerPictures *create(QQmlEngine *engine, QJSEngine *);
    // Registers the provider with the engine once.
    static void install(QQmlEngine &engine);

    // "" for no picture. Not static: QML asks the instance, which installed the provider.
    Q_INVOKABLE QString sourceOf(const QString &imageUrl) const { return sourceFor(imageUrl); }
    static QString sourceFor(const QString &imageUrl);
    Q_INVOKABLE static int widestCard() { return WidestCard; }

    // The smallest size of the original's shape that covers the box, never
    // larger than the original.
    static QSize coverSize(QSize original, QSize box);

private:
    // Made by create() only: QML would otherwise make it without the provider.
    PromoBannerPictures() = default;
};

} // namespace tessaron
