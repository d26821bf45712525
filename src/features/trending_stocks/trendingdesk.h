#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

struct TrendingQuery;

// The desktop trending page's words and choices.
// "Latest session", "Last 2 weeks", ... or "Last 15 sessions" for a window no period has.
QString trendingPeriodTitle(int days);
// The one of 10, 30, 50, 100 nearest the limit; the smaller on a tie.
int trendingNearestLimit(int limit);
// The day count of the period nearest the window; the shorter on a tie.
int trendingNearestPeriodDays(int days);
// Same limit, gates and filters; the window is not compared.
bool trendingSameOptions(const TrendingQuery &a, const TrendingQuery &b);

class TrendingDesk : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static TrendingDesk *create(QQmlEngine *, QJSEngine *) { return new TrendingDesk; }

    Q_INVOKABLE static QString periodTitle(int days) { return trendingPeriodTitle(days); }
    Q_INVOKABLE static int nearestLimit(int limit) { return trendingNearestLimit(limit); }
    Q_INVOKABLE static int nearestPeriodDays(int days) { return trendingNearestPeriodDays(days); }
    // Query maps as TrendingNotifier.query gives them.
    Q_INVOKABLE static bool sameOptions(const QVariantMap &a, const QVariantMap &b);
    // "Turnover", "Volume", "Trades" or "Swings" of a driver's key.
    Q_INVOKABLE static QString driverWord(const QString &key);
    // The pane's company filters offered, in the pane's order: [{key, title, unit, scale}].
    Q_INVOKABLE static QVariantList filterSpecs(const QStringList &offered);
};

} // namespace tessaron
