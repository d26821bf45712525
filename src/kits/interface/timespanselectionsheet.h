#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

// The bottom sheet "Select Timespan": one row per option with the current one
// marked. The options are {value, label} pairs in display order, so the kit
// knows no period type (AccDistTimeframes of Tessaron.Market makes them):
//   TimespanSelectionSheet.show(page, current, AccDistTimeframes.options())
//       .then(value => { if (value !== undefined && value !== current) ... })
// The promise gives the tapped option's value (also when it is the current
// one), or undefined when the sheet is closed in any other way.
class TimespanSelectionSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TimespanSelectionSheet(QObject *parent = nullptr);

    // Opens over the window of `context`; closes with it if the item goes.
    Q_INVOKABLE QJSValue show(QQuickItem *context, const QJSValue &current, const QJSValue &options);
};

} // namespace tessaron
