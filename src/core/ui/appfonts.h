#pragma once

#include <QStringList>

namespace tessaron {

// Registers the fonts bundled with the application with the font database,
// under the family names the interface uses: "Inter", "Poppins",
// "SpaceGrotesk", "Baloo2", the monospaced "TessaronMono", the icon fonts
// "Lucide" and "Lucide600", and "InterTabular" and "PoppinsTabular", the cuts
// with figures of equal width. Each text family falls back to the bundled
// "TessaronDevanagari" for Nepali text, then "TessaronEmoji" for emoji
// (appFallbackFamilies()).
// Call once the GUI application exists and before the first page is built;
// later calls do nothing. False when a font could not be registered (each
// failure is logged); the interface then falls back to the platform's fonts.
bool loadAppFonts();

// The bundled faces every text family falls back to, in order.
QStringList appFallbackFamilies();

} // namespace tessaron
