#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace tessaron {

// The longest argument handed on, in UTF-16 units; longer ones are cut first.
inline constexpr qsizetype MaxArgumentLength = 32767;

// The command-line arguments after the program path, as UTF-8, in order. An
// argument that cannot be converted becomes an empty string in its place.
// On Windows the arguments are read again from the process's command line
// and argc/argv are not used.
QByteArrayList CollectArguments(int argc, char **argv);

// UTF-16 text (up to its first zero, at most MaxArgumentLength units) as
// UTF-8; empty for a null input and for text with an unpaired surrogate.
QByteArray WideToUtf8(const char16_t *wide);

// What the arguments ask before any window: "--help" or "-h" prints the
// usage, "--version" or "-v" the version, the first of them that comes; any
// other argument is left to Qt and the application.
enum class CommandLineRequest { Run, Help, Version };
CommandLineRequest ReadCommandLineRequest(const QByteArrayList &arguments);

// The texts printed for those requests, ending with a new line.
QByteArray UsageText();
QByteArray VersionText();

} // namespace tessaron
