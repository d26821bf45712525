/*
 * Relays each palette change as stylesChanged, which makes QML bindings re-read the styles.
 */
#include "core/theme/apptextstyles.h"

#include "core/theme/appcolors.h"

namespace tessaron {

AppTextStyles::AppTextStyles()
{
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &AppTextStyles::stylesChanged);
}

} // namespace tessaron

#include "moc_apptextstyles.cpp"
