/*
 * Turns a machine name into spaced, capitalised words.
 */
#include "market/models/patternnames.h"

#include <QStringList>

namespace tessaron {

QString humanizePatternName(const QString &name)
{
    QString spaced = name;
    spaced.replace(QLatin1Char('_'), QLatin1Char(' '));
    // Skipping empty parts keeps at(0) valid in the loop: "a__b" gives "A B".
    QStringList words = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &word : words)
        word[0] = word.at(0).toUpper();
    return words.join(QLatin1Char(' '));
}

} // namespace tessaron
