/*
 * Turns an installer's address into a new file on disk: a name is read from the address, reduced
 * to a plain character set with an ".exe" ending, and then created in a folder, with a number
 * added while the name is taken. Percent-decoding in the first step can bring separators and odd
 * characters into the name, and the second step removes them.
 */
#include "features/desk_update/deskupdatefilename.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace tessaron {

namespace {

const QString Fallback = QStringLiteral("Tessaron-update");
constexpr qsizetype LongestStem = 100;
constexpr int MostAlternatives = 99;

bool isSafe(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_'
        || u == u'.' || u == u'+';
}

// A trailing part that reads as a file type ("zip", "msi"): letters and
// digits with at least one letter, not a version number's last part.
bool isExtension(const QString &text)
{
    // The pattern alone would allow up to 15 characters, so the size check sets the real limit of
    // 8. "msi" matches; the "0" that ends "Tessaron-3.0.0" has no letter and does not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]{0,7}[A-Za-z][A-Za-z0-9]{0,7}$"));
    return text.size() <= 8 && pattern.match(text).hasMatch();
}

QString trimmed(QString text, const QString &fromStart, const QString &fromEnd)
{
    qsizetype start = 0;
    while (start < text.size() && fromStart.contains(text.at(start)))
        ++start;
    qsizetype end = text.size();
    while (end > start && fromEnd.contains(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// Names Windows keeps for devices, whatever the extension.
bool isReserved(const QString &stem)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"), QRegularExpression::CaseInsensitiveOption);
    // Only the part before the first dot counts, so "con.1" is reserved too.
    return pattern.match(stem.section(QLatin1Char('.'), 0, 0)).hasMatch();
}

} // namespace

QString deskUpdateFileName(const QUrl &url, const QString &latestVersion)
{
    const QString path = url.path(QUrl::FullyEncoded);
    // Decoding comes after the split, so an encoded slash does not end the segment: "a%2Fb.exe"
    // becomes "a/b.exe" here, and deskUpdateSafeFileName() later keeps "b.exe".
    QString name = QUrl::fromPercentEncoding(path.section(QLatin1Char('/'), -1).toUtf8());
    if (name.isEmpty())
        name = Fallback;
    name.replace(QStringLiteral("latest"), latestVersion);
    return name;
}

QString deskUpdateSafeFileName(const QString &name)
{
    const qsizetype separator = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    QString safe;
    for (const QChar c : name.mid(separator + 1))
        safe += isSafe(c) ? c : QLatin1Char('_');
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    static const QRegularExpression underscores(QStringLiteral("_{2,}"));
    safe.replace(dots, QStringLiteral("."));
    safe.replace(underscores, QStringLiteral("_"));
    // Trimming before the extension is looked for lets "tool.msi)" become "tool.msi_", then
    // "tool.msi", and finally "tool.exe".
    safe = trimmed(safe, QStringLiteral(".-_"), QStringLiteral("._"));

    QString stem = safe;
    const qsizetype dot = safe.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && isExtension(safe.mid(dot + 1)))
        stem = safe.left(dot);
    // The cut at LongestStem, or the removed extension, can leave a dot or underscore at the end,
    // so the stem is trimmed again.
    stem = trimmed(stem.left(LongestStem), QStringLiteral(".-_"), QStringLiteral("._"));
    if (stem.isEmpty())
        stem = Fallback;
    if (isReserved(stem))
        stem = Fallback + QLatin1Char('-') + stem;
    return stem + QStringLiteral(".exe");
}

QString deskUpdateNumberedName(const QString &safeName, int n)
{
    const qsizetype dot = safeName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? safeName.left(dot) : safeName;
    const QString extension = dot > 0 ? safeName.mid(dot) : QString();
    // The arg() calls replace one after another, so a "%3" inside the stem would be filled in as
    // well. Cleaned names contain no "%".
    return QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(extension);
}

std::unique_ptr<QFile> deskUpdateCreateFile(const QString &folder, const QString &safeName, QString &error)
{
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        error = QStringLiteral("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder));
        return nullptr;
    }
    for (int n = 0; n <= MostAlternatives; ++n) {
        auto file = std::make_unique<QFile>(dir.filePath(n == 0 ? safeName : deskUpdateNumberedName(safeName, n)));
        // NewOnly fails rather than open a file that exists, even one that
        // appears between a check and the opening.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file;
        // When the file does not exist, the name was not the obstacle and another number would not
        // help, so the loop stops with the system's reason.
        if (!file->exists()) {
            error = QStringLiteral("%1 cannot be created: %2")
                        .arg(QDir::toNativeSeparators(file->fileName()), file->errorString());
            return nullptr;
        }
    }
    error = QStringLiteral("every name for %1 is taken in %2").arg(safeName, QDir::toNativeSeparators(folder));
    return nullptr;
}

} // namespace tessaron
