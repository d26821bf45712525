#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The locations QML pushes, written by the typed routes so that pages never
// spell a path or its escaping themselves: RouteLocations.stockDetail(symbol).
class RouteLocations : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static RouteLocations *create(QQmlEngine *, QJSEngine *) { return new RouteLocations; }

    // The stock page of the symbol, taken as given (a blank symbol is kept).
    Q_INVOKABLE static QString stockDetail(const QString &symbol);
    // The full-screen web chart of the symbol, taken as given.
    Q_INVOKABLE static QString advanceChart(const QString &symbol);
    // The classic import into a portfolio; an empty name is left out.
    Q_INVOKABLE static QString importStocks(const QString &portfolioId, const QString &portfolioName);
};

} // namespace tessaron
