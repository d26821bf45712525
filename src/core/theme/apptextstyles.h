/*
 * Gives QML a singleton through which it reaches the static starting styles of AppTextStyle, since
 * a value type alone offers no object to read them from. Each getter builds a new style by value,
 * so nothing is cached and a modifier in one binding cannot affect another. The properties share
 * one notify signal, tied in the constructor to the palette change of AppColors. A binding such as
 * AppTextStyle.text12SemiBold.textSecondary therefore runs as a whole again after a switch,
 * including the modifier that reads the palette.
 */
#pragma once

#include "core/theme/apptextstyle.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Forward declarations are enough here, because create() takes both engines as unnamed pointers
// and uses neither.
class QQmlEngine;
class QJSEngine;

namespace tessaron {

// QML's AppTextStyle: the base style and the named starting styles. They
// notify on every palette switch, so bindings that build a style from them run
// again and pick up the new palette colours, as a rebuilt page would.
class AppTextStyles : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppTextStyle)
    QML_SINGLETON
    Q_PROPERTY(tessaron::AppTextStyle base READ base NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text10Regular READ text10Regular NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text10Medium READ text10Medium NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text10Bold READ text10Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text11Regular READ text11Regular NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text11Medium READ text11Medium NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text11SemiBold READ text11SemiBold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text11Bold READ text11Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text12Regular READ text12Regular NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text12Medium READ text12Medium NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text12SemiBold READ text12SemiBold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text12Bold READ text12Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text13Regular READ text13Regular NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text13Medium READ text13Medium NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text13SemiBold READ text13SemiBold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text13Bold READ text13Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text14Regular READ text14Regular NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text14Medium READ text14Medium NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text14SemiBold READ text14SemiBold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text14Bold READ text14Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text15SemiBold READ text15SemiBold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text15Bold READ text15Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text16Regular READ text16Regular NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text16Medium READ text16Medium NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text16SemiBold READ text16SemiBold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text16Bold READ text16Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text18Medium READ text18Medium NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text18SemiBold READ text18SemiBold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text18Bold READ text18Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text20SemiBold READ text20SemiBold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text20Bold READ text20Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text22Bold READ text22Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text24Bold READ text24Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text25SemiBold READ text25SemiBold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text28Bold READ text28Bold NOTIFY stylesChanged)
    Q_PROPERTY(tessaron::AppTextStyle text32Bold READ text32Bold NOTIFY stylesChanged)
public:
    // The QML engine calls this factory to get its singleton and takes ownership of the result, so
    // a plain new without a parent is right. Each engine gets an object of its own; they stay in
    // step because they all listen to the same AppColors instance.
    static AppTextStyles *create(QQmlEngine *, QJSEngine *) { return new AppTextStyles; }

    // Has the Inter family but size 0 and weight 0, so font() leaves both at the default font's
    // values until a modifier such as size() or weight() sets them.
    AppTextStyle base() const { return AppTextStyle(); }
    // The getters from here on forward to the static function of the same name. text10Regular, for
    // example, gives Inter at 10 pixels with weight 400 and no colour. A new named style needs the
    // static function in AppTextStyle, a getter here and a Q_PROPERTY above with the shared notify
    // signal; without the signal its bindings would miss palette switches.
    AppTextStyle text10Regular() const { return AppTextStyle::text10Regular(); }
    AppTextStyle text10Medium() const { return AppTextStyle::text10Medium(); }
    AppTextStyle text10Bold() const { return AppTextStyle::text10Bold(); }
    AppTextStyle text11Regular() const { return AppTextStyle::text11Regular(); }
    AppTextStyle text11Medium() const { return AppTextStyle::text11Medium(); }
    AppTextStyle text11SemiBold() const { return AppTextStyle::text11SemiBold(); }
    AppTextStyle text11Bold() const { return AppTextStyle::text11Bold(); }
    AppTextStyle text12Regular() const { return AppTextStyle::text12Regular(); }
    AppTextStyle text12Medium() const { return AppTextStyle::text12Medium(); }
    AppTextStyle text12SemiBold() const { return AppTextStyle::text12SemiBold(); }
    AppTextStyle text12Bold() const { return AppTextStyle::text12Bold(); }
    AppTextStyle text13Regular() const { return AppTextStyle::text13Regular(); }
    AppTextStyle text13Medium() const { return AppTextStyle::text13Medium(); }
    AppTextStyle text13SemiBold() const { return AppTextStyle::text13SemiBold(); }
    AppTextStyle text13Bold() const { return AppTextStyle::text13Bold(); }
    AppTextStyle text14Regular() const { return AppTextStyle::text14Regular(); }
    AppTextStyle text14Medium() const { return AppTextStyle::text14Medium(); }
    AppTextStyle text14SemiBold() const { return AppTextStyle::text14SemiBold(); }
    AppTextStyle text14Bold() const { return AppTextStyle::text14Bold(); }
    AppTextStyle text15SemiBold() const { return AppTextStyle::text15SemiBold(); }
    AppTextStyle text15Bold() const { return AppTextStyle::text15Bold(); }
    AppTextStyle text16Regular() const { return AppTextStyle::text16Regular(); }
    AppTextStyle text16Medium() const { return AppTextStyle::text16Medium(); }
    AppTextStyle text16SemiBold() const { return AppTextStyle::text16SemiBold(); }
    AppTextStyle text16Bold() const { return AppTextStyle::text16Bold(); }
    AppTextStyle text18Medium() const { return AppTextStyle::text18Medium(); }
    AppTextStyle text18SemiBold() const { return AppTextStyle::text18SemiBold(); }
    AppTextStyle text18Bold() const { return AppTextStyle::text18Bold(); }
    AppTextStyle text20SemiBold() const { return AppTextStyle::text20SemiBold(); }
    AppTextStyle text20Bold() const { return AppTextStyle::text20Bold(); }
    AppTextStyle text22Bold() const { return AppTextStyle::text22Bold(); }
    AppTextStyle text24Bold() const { return AppTextStyle::text24Bold(); }
    // Yields size 24 and weight 600, so it compares equal to base().text24().semiBold() and
    // differs from text24Bold only in the weight of 700.
    AppTextStyle text25SemiBold() const { return AppTextStyle::text25SemiBold(); }
    AppTextStyle text28Bold() const { return AppTextStyle::text28Bold(); }
    AppTextStyle text32Bold() const { return AppTextStyle::text32Bold(); }

Q_SIGNALS:
    // The named styles carry no colour and compare equal before and after a switch. The signal
    // matters for what bindings derive from them: reading the property again makes textPrimary,
    // loss and similar modifiers fetch the new palette colours.
    void stylesChanged();

private:
    // Private so that the class is not default-constructible from outside, which makes the QML
    // engine go through create() instead of calling the constructor itself.
    AppTextStyles();
};

} // namespace tessaron
