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

// Starts loadAppFonts() on a thread of its own, for a start whose first frame
// draws no text: the family names are set here, on the calling thread, and the
// faces are read meanwhile. A later loadAppFonts() waits for them.
void startLoadingAppFonts();

// The bundled faces every text family falls back to, in order.
QStringList appFallbackFamilies();

} // namespace tessaron
