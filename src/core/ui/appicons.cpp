/*
 * Finds an icon's glyph by binary search in the name-sorted table and returns its code point as
 * text; the QML call also raises an error for an unknown name.
 */
#include "core/ui/appicons.h"

#include "core/ui/lucideglyphs.h"

#include <QQmlEngine>
#include <algorithm>

namespace tessaron {

QString AppIcons::glyphFor(QStringView name)
{
    const QByteArray key = name.toLatin1();
    const std::string_view wanted(key.constData(), size_t(key.size()));
    const auto glyphs = lucideGlyphs();
    // lower_bound stops at the first name not less than the wanted one, which may be a different
    // icon, hence the equality check below.
    const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), wanted,
        [](const LucideGlyph &glyph, std::string_view n) { return glyph.name < n; });
    if (found == glyphs.end() || found->name != wanted)
        return {};
    const char32_t code = found->codePoint;
    return QString::fromUcs4(&code, 1);
}

QString AppIcons::glyph(const QString &name) const
{
    QString text = glyphFor(name);
    if (text.isEmpty()) {
        if (QQmlEngine *engine = qmlEngine(this))
            engine->throwError(QStringLiteral("no icon named \"%1\"").arg(name));
    }
    return text;
}

} // namespace tessaron

#include "moc_appicons.cpp"
