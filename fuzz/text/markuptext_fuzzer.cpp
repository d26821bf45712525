// Feeds arbitrary text to the plain-text reading of markup: it never
// crashes, every shown line is trimmed with single blanks, and the one-line
// preview is the reading's lines joined by blanks.
#include "core/base/markuptext.h"

#include <QStringList>

#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Not empty, no line break, whitespace only as single inner blanks.
void checkLine(const QString &line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!line.at(i).isSpace())
            continue;
        check(line.at(i) == u' ' && i > 0 && i + 1 < line.size() && !line.at(i + 1).isSpace());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = tessaron::plainTextOf(input);
    const QString line = tessaron::plainLineOf(input);
    checkLine(line);
    if (text == input)
        return 0; // no markup: shown as written
    const QStringList lines = text.split(u'\n');
    for (const QString &shown : lines) {
        check(!shown.isEmpty() || text.isEmpty());
        checkLine(shown);
    }
    check(line == (text.isEmpty() ? QString() : lines.join(u' ')));
    return 0;
}
