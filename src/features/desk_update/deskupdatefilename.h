#pragma once

#include <QString>

#include <memory>

class QFile;
class QUrl;

namespace tessaron {

// The installer's name as the update gives it: the last path segment of the
// address, percent-decoded, or "Tessaron-update" when that is empty; every
// "latest" in it replaced by the version.
QString deskUpdateFileName(const QUrl &url, const QString &latestVersion);

// The name the installer is saved under: only what follows the last "/" or
// "\", only ASCII letters, digits and "-_.+" (anything else becomes "_"), no
// runs of dots, no leading dot or dash, at most 100 characters before the
// extension, not a reserved device name, and always ending in ".exe" (an
// extension of another kind is replaced). "Tessaron-update.exe" when nothing
// usable is left.
QString deskUpdateSafeFileName(const QString &name);

// The n-th alternative of a saved name: "Tessaron-3.0.0 (2).exe".
QString deskUpdateNumberedName(const QString &safeName, int n);

// Creates the installer's file in the folder, never touching a file that is
// already there: the name, else its numbered alternatives 1 to 99. Returns the
// file open for writing, or none with the reason in `error`.
std::unique_ptr<QFile> deskUpdateCreateFile(const QString &folder, const QString &safeName, QString &error);

} // namespace tessaron
