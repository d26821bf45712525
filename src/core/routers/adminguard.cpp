/*
 * Tests a path by its text and wraps admin pages in the gate.
 */
#include "core/routers/adminguard.h"

namespace tessaron {

bool isAdminPath(QStringView path)
{
    constexpr QStringView root = u"/admin";
    // Requiring a slash after the root lets "/admin/users" match while "/administrator" does not.
    return path == root || (path.startsWith(root) && path.mid(root.size()).startsWith(u'/'));
}

PageBinding guardedPage(QStringView path, PageBinding page)
{
    if (!isAdminPath(path))
        return page;
    QVariantMap arguments {{QStringLiteral("screen"), page.page}};
    if (!page.arguments.isEmpty())
        arguments.insert(QStringLiteral("screenArguments"), page.arguments);
    return {QString::fromLatin1(AdminGatePage), arguments};
}

} // namespace tessaron
