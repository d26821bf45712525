#include "core/ui/appfonts.h"

#include "core/base/applogger.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>

#include <thread>

namespace tessaron {

namespace {

// Beside the program; found on the thread that names the families, before the
// faces are read on another.
QString &fontFolder()
{
    static QString folder;
    return folder;
}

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
    fontFolder() = QCoreApplication::applicationDirPath() + QStringLiteral("/assets/fonts");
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

    const QString folder = fontFolder();
    bool allRegistered = true;
    int found = 0;
    QDirIterator files(folder, {QStringLiteral("*.ttf")}, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        ++found;
        // By path, not as data: the font database then maps the file only
        // while it reads it, and again only for a face that is drawn.
        if (QFontDatabase::addApplicationFont(path) < 0) {
            AppLogger::w(QStringLiteral("Bundled font could not be registered: ") + path);
            allRegistered = false;
        }
    }
    if (found == 0) {
        AppLogger::w(QStringLiteral("No bundled fonts found in ") + folder);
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
    // The font database's functions are thread-safe, but it dies with the
    // application: one that ends while the faces are read (closed at once, or
    // told to stop during its start) waits for them first.
    if (QCoreApplication *app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { loadAppFonts(); });
    std::thread([] { loadAppFonts(); }).detach();
}

} // namespace tessaron
