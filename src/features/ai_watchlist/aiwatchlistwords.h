#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The factor watchlist's texts and formats for QML (AiWatchlistWords.signedPct(x)).
class AiWatchlistWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static AiWatchlistWords *create(QQmlEngine *, QJSEngine *) { return new AiWatchlistWords; }

    // [{key, label, tagline}] in preset order.
    Q_INVOKABLE static QVariantList presets();
    // [{key, label, shortLabel, plainLabel, description}] in factor order.
    Q_INVOKABLE static QVariantList factors();
    Q_INVOKABLE static QString signedPct(double value);
    Q_INVOKABLE static QString scoreLabel(int score);
    // "gain", "loss" or "#AARRGGBB".
    Q_INVOKABLE static QString scoreColorKey(double score);
    // The one icon of "preset:" + a preset key, a factor key, or "warning", "brokers", "shift", "tag", "guardOff".
    Q_INVOKABLE static QString icon(const QString &key);
};

} // namespace tessaron
