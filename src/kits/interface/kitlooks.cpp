/*
 * Maps a button type and enabled state, or a dialog type, to the values QML draws with. Both
 * functions build a fresh value from the app's colours and keep no state; KitLooks passes QML
 * calls straight to them.
 */
#include "kits/interface/kitlooks.h"

#include "core/theme/appcolors.h"

namespace tessaron {

ButtonLook ButtonLook::of(ButtonType type, bool enabled)
{
    // Disabled buttons keep their look, faded: fills and green parts to half,
    // white labels to 0.7.
    const auto faded = [enabled](QColor colour, double opacity) {
        return enabled ? colour : AppColors::withOpacityFactor(colour, opacity);
    };
    const QColor green = AppColors::brandGreen();
    // Starts from the struct's defaults, so a case sets only what differs: Outline keeps the
    // transparent fill and the 16 by 12 padding.
    ButtonLook look;
    switch (type) {
    case ButtonType::Primary:
    case ButtonType::Secondary: {
        const QColor base = type == ButtonType::Primary ? green : AppColors::pink();
        look.fill = faded(base, 0.5);
        look.labelColor = faded(Qt::white, 0.7);
        // The shadow does not depend on the enabled state.
        look.shadowColor = AppColors::withOpacityFactor(base, 0.3);
        break;
    }
    case ButtonType::Outline:
        look.borderColor = faded(green, 0.5);
        look.borderWidth = 1.5;
        look.labelColor = faded(green, 0.5);
        break;
    case ButtonType::Text:
        look.labelColor = faded(green, 0.5);
        look.horizontalPadding = 8;
        look.verticalPadding = 4;
        break;
    }
    return look;
}

DialogLook DialogLook::of(DialogType type)
{
    switch (type) {
    case DialogType::Success:
        return {QStringLiteral("check-circle"), QColor::fromRgba(0xFF4CAF50), ButtonType::Primary};
    case DialogType::Error: return {QStringLiteral("alert-circle"), AppColors::coral(), ButtonType::Secondary};
    case DialogType::Warning:
        return {QStringLiteral("alert-triangle"), QColor::fromRgba(0xFFFF9800), ButtonType::Primary};
    // Info shares the final return, which also serves a number outside the enum.
    case DialogType::Info: break;
    }
    return {QStringLiteral("info"), AppColors::brandGreen(), ButtonType::Primary};
}

} // namespace tessaron

#include "moc_kitlooks.cpp"
