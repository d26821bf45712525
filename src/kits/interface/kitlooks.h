#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// QML enum values start with a capital letter (ButtonType.Primary).
namespace ButtonTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(ButtonType)
enum class ButtonType { Primary, Secondary, Outline, Text };
Q_ENUM_NS(ButtonType)
} // namespace ButtonTypes
using ButtonTypes::ButtonType;

// The kinds of message the standard dialog tells apart.
namespace DialogTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(DialogType)
enum class DialogType { Success, Error, Warning, Info };
Q_ENUM_NS(DialogType)
} // namespace DialogTypes
using DialogTypes::DialogType;

// How an AppButton of one type draws, enabled or not. A transparent colour
// means "none" (no fill, no border, no shadow).
struct ButtonLook {
    Q_GADGET
    QML_VALUE_TYPE(buttonLook)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor borderColor MEMBER borderColor)
    Q_PROPERTY(double borderWidth MEMBER borderWidth)
    Q_PROPERTY(QColor labelColor MEMBER labelColor)
    Q_PROPERTY(double horizontalPadding MEMBER horizontalPadding)
    Q_PROPERTY(double verticalPadding MEMBER verticalPadding)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor)
public:
    QColor fill = Qt::transparent;
    QColor borderColor = Qt::transparent;
    double borderWidth = 0;
    QColor labelColor;
    double horizontalPadding = 16;
    double verticalPadding = 12;
    QColor shadowColor = Qt::transparent;

    static ButtonLook of(ButtonType type, bool enabled);
    bool operator==(const ButtonLook &) const = default;
};

// The icon (a Lucide name), its colour and the primary button's type of one
// dialog kind.
struct DialogLook {
    Q_GADGET
    QML_VALUE_TYPE(dialogLook)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor color MEMBER color)
    // A ButtonType, read in QML as its number.
    Q_PROPERTY(int primaryButton READ primaryButtonType)
public:
    QString icon;
    QColor color;
    ButtonType primaryButton = ButtonType::Primary;

    static DialogLook of(DialogType type);
    int primaryButtonType() const { return int(primaryButton); }
    bool operator==(const DialogLook &) const = default;
};

// QML: KitLooks.button(ButtonType.Outline, enabled), KitLooks.dialog(DialogType.Error).
class KitLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static tessaron::ButtonLook button(tessaron::ButtonTypes::ButtonType type, bool enabled)
    {
        return ButtonLook::of(type, enabled);
    }
    Q_INVOKABLE static tessaron::DialogLook dialog(tessaron::DialogTypes::DialogType type)
    {
        return DialogLook::of(type);
    }
};

} // namespace tessaron
