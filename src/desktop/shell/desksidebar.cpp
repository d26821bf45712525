/*
 * Prepares the sidebar's data for QML. DeskSidebarModel picks the destinations of one group and
 * turns each into a map, with its image name made into a resource path; deskInitials stands apart
 * and shortens a name to its initials.
 */
#include "desktop/shell/desksidebar.h"

#include "desktop/shell/desknavigation.h"

#include <QRegularExpression>

namespace tessaron {

QString deskSidebarImage(const QString &svg)
{
    // A picture of another module comes with its full resource path.
    if (svg.isEmpty() || svg.startsWith(QLatin1Char('/')))
        return svg;
    return QStringLiteral("/qt/qml/Tessaron/Shell/") + svg;
}

QVariantMap deskSidebarDestination(const DeskDestination &destination)
{
    // QML reads these keys by name, so renaming one here breaks the items that use it.
    return {{QStringLiteral("id"), destination.id}, {QStringLiteral("label"), destination.label},
        {QStringLiteral("icon"), destination.icon}, {QStringLiteral("heavy"), destination.heavyIcon},
        {QStringLiteral("image"), deskSidebarImage(destination.svg)}};
}

QString deskInitials(const QString &name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Skipping empty parts drops blanks at the ends and guarantees that each word has a first
    // character for at(0) below. "  north star fund" gives "NS"; a blank name gives no words and
    // an empty result.
    const QStringList words = name.split(blanks, Qt::SkipEmptyParts);
    QString initials;
    for (qsizetype i = 0; i < std::min<qsizetype>(2, words.size()); ++i) {
        const QString &word = words.at(i);
        // A character outside the basic plane takes two code units.
        initials += word.left(word.at(0).isHighSurrogate() ? 2 : 1).toUpper();
    }
    return initials;
}

QVariantList DeskSidebarModel::group(const QString &name)
{
    QVariantList items;
    // Keeps the order of deskDestinations(). An unknown group name gives an empty list.
    for (const DeskDestination &d : deskDestinations()) {
        if (d.group == name)
            items.append(deskSidebarDestination(d));
    }
    return items;
}

QVariantList DeskSidebarModel::market() const
{
    return group(QStringLiteral("Market"));
}

QVariantList DeskSidebarModel::tools() const
{
    return group(QStringLiteral("Tools"));
}

} // namespace tessaron

#include "moc_desksidebar.cpp"
