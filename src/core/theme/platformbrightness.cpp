/*
 * Compares the palette's window and text lightness: text at 240 on a window at 30 counts as dark,
 * equal values as light.
 */
#include "core/theme/platformbrightness.h"

#include <QGuiApplication>
#include <QPalette>

namespace tessaron {

bool platformPrefersDark()
{
    // The palette needs a QGuiApplication; without one the answer is light.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace tessaron
