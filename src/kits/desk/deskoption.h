#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// One choice of a desk chooser (option list, chip wrap, drop-down). In QML an
// option is a plain object with these fields ({ value: "1D", label: "Daily" });
// every field but value and label may be left out.
struct DeskOption {
    QVariant value;
    QString label;
    QString caption; // none when empty
    std::optional<int> count;
    QString icon; // none when empty
    QColor color; // none when invalid

    QVariantMap toVariant() const;
    static DeskOption fromVariant(const QVariant &option);

    // Values are compared by value: numbers numerically whatever their type,
    // null and undefined as the one "no value" choice.
    static bool same(const QVariant &a, const QVariant &b);
    // The first option of that value; -1 when none has it.
    static int indexOf(const QVariantList &options, const QVariant &value);
    static bool contains(const QVariantList &values, const QVariant &value);
};

// QML's DeskOptions: the comparisons the choosers decide their selection by.
class DeskOptionsSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskOptions)
    QML_SINGLETON
public:
    static DeskOptionsSingleton *create(QQmlEngine *, QJSEngine *) { return new DeskOptionsSingleton; }

    Q_INVOKABLE bool same(const QVariant &a, const QVariant &b) const { return DeskOption::same(a, b); }
    Q_INVOKABLE int indexOf(const QVariantList &options, const QVariant &value) const
    {
        return DeskOption::indexOf(options, value);
    }
    Q_INVOKABLE bool contains(const QVariantList &values, const QVariant &value) const
    {
        return DeskOption::contains(values, value);
    }
};

} // namespace tessaron
