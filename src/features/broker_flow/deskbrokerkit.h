#pragma once

#include <QColor>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace tessaron {

namespace deskbroker {

// Coloured text on the light palette mixed 12 % towards black, so that it
// stays readable on white; the dark palette keeps it.
QColor toneOn(bool darkPalette, const QColor &colour);

// Where a broker chooser list of 38 px rows in a 280 px box scrolls to show
// the row at `index` a third of the box down, within the list's extent.
double revealOffset(int index, double maxExtent);

// Row clicks on the monotonic clock: a second click on the same row less
// than 350 ms after the first is a double click, and the one after it
// starts over. A change of the wall clock neither makes nor breaks one.
class RowClicks {
public:
    static constexpr std::chrono::milliseconds doubleClick {350};
    using TimePoint = std::chrono::steady_clock::time_point;

    // True when this click completes a double click.
    bool tap(const QString &key, TimePoint at);
    void reset();

private:
    QString m_lastKey;
    std::optional<TimePoint> m_lastAt;
};

} // namespace deskbroker

// QML face of the desk broker kit:
//   DeskBrokerKit.toneOn(DeskPalette.gain, DeskPalette.isDark)
//   DeskBrokerKit.sharesOfList(entries, BrokerFlows.Buy)   // whole percents, -1 for none
class DeskBrokerKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QColor toneOn(const QColor &colour, bool darkPalette)
    {
        return deskbroker::toneOn(darkPalette, colour);
    }
    // Each entry's share of the list's money (deskShareOfList), in order.
    Q_INVOKABLE static QList<int> sharesOfList(const QJSValue &entries, int flow);
    Q_INVOKABLE static double revealOffset(int index, double maxExtent)
    {
        return deskbroker::revealOffset(index, maxExtent);
    }
};

// The double clicks of a desk table:
//   DeskRowClicks { id: clicks }
//   rowTap: row => clicks.tap(key(row)) ? open(row) : select(row)
class DeskRowClicks : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    Q_INVOKABLE bool tap(const QString &key);
    // For tests: a click `msecs` after an arbitrary start of the monotonic clock.
    Q_INVOKABLE bool tapAt(const QString &key, double msecs);
    Q_INVOKABLE void reset() { m_clicks.reset(); }

private:
    deskbroker::RowClicks m_clicks;
};

} // namespace tessaron
