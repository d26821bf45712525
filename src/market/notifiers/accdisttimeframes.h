#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The broker-analysis periods as QML offers them to TimespanSelectionSheet:
// a period is its number in declaration order (0 one day ... 6 one year).
//   TimespanSelectionSheet.show(page, current, AccDistTimeframes.options())
class AccDistTimeframes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AccDistTimeframes(QObject *parent = nullptr);

    // {value, label} of the given periods in their order, or of every period
    // the API serves when none are given. A number that is no period is an error.
    Q_INVOKABLE QVariantList options(const QVariantList &values = {}) const;
    // "1 Day", "3 Days", ...
    Q_INVOKABLE QString label(int value) const;
};

} // namespace tessaron
