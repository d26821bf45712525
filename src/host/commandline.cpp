/*
 * Turns the process's arguments into bounded UTF-8 and answers those that need no window.
 * CollectArguments obtains UTF-16 text on every platform, from the system on Windows and by
 * decoding argv elsewhere, and passes each argument through WideToUtf8. ReadCommandLineRequest
 * scans the resulting list, and the two text functions supply what is printed. Nothing is kept
 * between calls, so the arguments can be collected more than once.
 */
#include "host/commandline.h"

#include <QStringDecoder>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <shellapi.h>
#endif

namespace tessaron {

namespace {

// The limit is tested before the unit is read, so a text without a zero is read for at most
// MaxArgumentLength units.
qsizetype boundedLength(const char16_t *wide)
{
    qsizetype length = 0;
    while (length < MaxArgumentLength && wide[length] != 0)
        ++length;
    return length;
}

#ifndef Q_OS_WIN
// QStringView::toUtf8 would put a replacement character for a lone surrogate instead of failing,
// so it is looked for beforehand. D83D DE00 passes; D83D followed by a letter does not.
bool hasUnpairedSurrogate(const char16_t *text, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t unit = text[i];
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 >= length || !QChar::isLowSurrogate(text[i + 1]))
                return true;
            // Steps over the low half just checked, which the next round would otherwise report as
            // unpaired.
            ++i;
        } else if (QChar::isLowSurrogate(unit)) {
            return true;
        }
    }
    return false;
}
#endif

} // namespace

QByteArray WideToUtf8(const char16_t *wide)
{
    if (!wide)
        return {};
    const qsizetype length = boundedLength(wide);
#ifdef Q_OS_WIN
    const auto *input = reinterpret_cast<const wchar_t *>(wide);
    // The first call only measures. Because the length is explicit, no terminating zero is
    // counted; a size of 0 means empty or invalid text.
    const int size
        = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, input, int(length), nullptr, 0, nullptr, nullptr);
    if (size == 0)
        return {};
    QByteArray out(size, Qt::Uninitialized);
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, input, int(length), out.data(), size, nullptr, nullptr) == 0)
        return {};
    return out;
#else
    if (length == 0 || hasUnpairedSurrogate(wide, length))
        return {};
    return QStringView(wide, length).toUtf8();
#endif
}

QByteArrayList CollectArguments([[maybe_unused]] int argc, [[maybe_unused]] char **argv)
{
    QByteArrayList arguments;
#ifdef Q_OS_WIN
    int count = 0;
    wchar_t **list = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!list)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.append(WideToUtf8(reinterpret_cast<const char16_t *>(list[i])));
    LocalFree(list);
#else
    // The process receives bytes here; they pass through UTF-16 so that an
    // argument gets the same checks and length limit as on Windows.
    for (int i = 1; i < argc; ++i) {
        // Stateless makes a sequence cut off at the argument's end an error, rather than input
        // held back for a next chunk.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(QByteArrayView(argv[i]));
        arguments.append(
            decoder.hasError() ? QByteArray() : WideToUtf8(reinterpret_cast<const char16_t *>(text.utf16())));
    }
#endif
    return arguments;
}

CommandLineRequest ReadCommandLineRequest(const QByteArrayList &arguments)
{
    // Arguments are compared whole and with case: "-platform offscreen -v" gives Version, while
    // "--Help" gives Run.
    for (const QByteArray &argument : arguments) {
        if (argument == "--help" || argument == "-h")
            return CommandLineRequest::Help;
        if (argument == "--version" || argument == "-v")
            return CommandLineRequest::Version;
    }
    return CommandLineRequest::Run;
}

QByteArray UsageText()
{
    return "Usage: tessaron [options]\n"
           "Market analysis for the Nepal Stock Exchange.\n"
           "\n"
           "Options:\n"
           "  -h, --help       Show this help and exit.\n"
           "  -v, --version    Show the version and exit.\n"
           "\n"
           "Qt's own options apply too, among them -platform NAME (offscreen, xcb,\n"
           "wayland). The services it talks to are set by environment variables\n"
           "(TESSARON_API_BASE_URL and the others; see man tessaron).\n";
}

QByteArray VersionText()
{
    return "tessaron " TESSARON_APP_VERSION "\n";
}

} // namespace tessaron
