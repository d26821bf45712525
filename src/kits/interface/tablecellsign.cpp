/*
 * Classifies a formatted text by the number left after filtering its characters, and by its signs
 * or arrows when no number results.
 */
#include "kits/interface/tablecellsign.h"

#include <QString>

namespace tessaron {

CellSign cellSign(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (c.isDigit() || c == u'.' || c == u'-')
            kept.append(c);
    }
    if (kept.isEmpty())
        return CellSign::none;
    bool ok = false;
    const double value = kept.toDouble(&ok);
    if (ok)
        return value >= 0 ? CellSign::rising : CellSign::falling;
    // Texts such as "3-5" get here and count as falling; "+3-5" is rising because the plus is
    // tested first.
    if (text.contains(u'+') || text.startsWith(u'▲'))
        return CellSign::rising;
    if (text.contains(u'-') || text.startsWith(u'▼'))
        return CellSign::falling;
    return CellSign::none;
}

} // namespace tessaron

#include "moc_tablecellsign.cpp"
