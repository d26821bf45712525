#include "core/ui/appfonts.h"

#include "core/base/applogger.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

#include <thread>

// The fonts live in a static library: naming the resource keeps the linker
// from dropping it.
static void initFontResources()
{
    Q_INIT_RESOURCE(appfonts);
}

namespace tessaron {

namespace {

constexpr auto FontFolder = ":/tessaron/fonts";

// The faces of the text families carry Latin only: Nepali text and emoji are
// drawn from the bundled faces below, not from whatever the machine has (a
// heavier face, or none at all: an empty box).
void useBundledFallbacks()
{
    const QStringList fallbacks = appFallbackFamilies();
    for (const char *family :
        {"Inter", "InterTabular", "Poppins", "PoppinsTabular", "SpaceGrotesk", "Baloo2", "TessaronMono"})
        QFont::insertSubstitutions(QString::fromLatin1(family), fallbacks);
}

void nameBundledFamilies()
{
    initFontResources();
    // Two families are named without the space their files use.
    QFont::insertSubstitution(QStringLiteral("SpaceGrotesk"), QStringLiteral("Space Grotesk"));
    QFont::insertSubstitution(QStringLiteral("Baloo2"), QStringLiteral("Baloo 2"));
    useBundledFallbacks();
}

// Once, on the thread that comes first: the substitution table has no lock of
// its own, so it is written before any thread reads fonts.
void nameBundledFamiliesOnce()
{
    static const bool named = (nameBundledFamilies(), true);
    Q_UNUSED(named);
}

bool registerBundledFonts()
{
    nameBundledFamiliesOnce();

    bool allRegistered = true;
    int found = 0;
    QDirIterator files(QString::fromLatin1(FontFolder), {QStringLiteral("*.ttf")}, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        ++found;
        // Read in place: a font registered by its resource path is copied
        // whole into memory, and read once more for every face opened.
        const QResource resource(path);
        const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size())
            : resource.uncompressedData();
        if (QFontDatabase::addApplicationFontFromData(data) < 0) {
            AppLogger::w(QStringLiteral("Bundled font could not be registered: ") + path);
            allRegistered = false;
        }
    }
    if (found == 0) {
        AppLogger::w(QStringLiteral("No bundled fonts found in ") + QString::fromLatin1(FontFolder));
        return false;
    }
    return allRegistered;
}

} // namespace

QStringList appFallbackFamilies()
{
    return {QStringLiteral("TessaronDevanagari"), QStringLiteral("TessaronEmoji")};
}

bool loadAppFonts()
{
    // A call while another thread registers waits for it to end.
    static const bool registered = registerBundledFonts();
    return registered;
}

void startLoadingAppFonts()
{
    nameBundledFamiliesOnce();
    // The font database's functions are thread-safe.
    std::thread([] { loadAppFonts(); }).detach();
}

} // namespace tessaron
