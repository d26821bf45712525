#include "accessibletree.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QUrl>

namespace tessaron::test {

namespace {

// The QML type of an item: its class name without the engine's suffix.
QString typeName(const QObject &object)
{
    static const QRegularExpression suffix(QStringLiteral("(_QML(TYPE)?_[0-9]+)+$"));
    return QString::fromLatin1(object.metaObject()->className()).remove(suffix);
}

// Accessible.* lives in an attached object that is the item's child.
const QObject *attachedAccessible(const QQuickItem &item)
{
    for (const QObject *child : item.children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

bool ignored(const QQuickItem &item)
{
    for (const QQuickItem *at = &item; at; at = at->parentItem()) {
        const QObject *attached = attachedAccessible(*at);
        if (attached && attached->property("ignored").toBool())
            return true;
    }
    return false;
}

// True for an item whose nearest C++ class is one of ours, not Qt's.
bool ownClass(const QObject &object)
{
    for (const QMetaObject *meta = object.metaObject(); meta; meta = meta->superClass()) {
        const QByteArray name = meta->className();
        if (name.startsWith("tessaron::"))
            return true;
        if (name.startsWith("QQuick"))
            return false;
    }
    return false;
}

bool hasPointerHandler(const QQuickItem &item)
{
    for (const QObject *child : item.children()) {
        if (child->inherits("QQuickPointerHandler"))
            return true;
    }
    return false;
}

// A MouseArea with buttons, an enabled TapHandler, or an item of our own that
// takes presses itself (a chart's crosshair). Qt's own items that take presses
// (text for its links, controls, scrolling views) are judged by their focus.
bool takesClicks(const QQuickItem &item)
{
    if (item.inherits("QQuickMouseArea"))
        return item.property("acceptedButtons").toInt() != Qt::NoButton;
    for (const QObject *child : item.children()) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return true;
    }
    return ownClass(item) && !hasPointerHandler(item) && item.acceptedMouseButtons() != Qt::NoButton;
}

bool focusable(const QQuickItem &item)
{
    const QVariant policy = item.property("focusPolicy");
    return item.activeFocusOnTab() || (policy.isValid() && (policy.toInt() & Qt::TabFocus) != 0);
}

// The role set through Accessible.role, or NoRole. The attached properties,
// not the QAccessible interfaces: offscreen, accessibility is never active and
// the interfaces do not report the roles that items set.
QAccessible::Role roleOf(const QQuickItem &item)
{
    const QObject *attached = attachedAccessible(item);
    return attached ? QAccessible::Role(attached->property("role").toInt()) : QAccessible::NoRole;
}

QString nameOf(const QQuickItem &item)
{
    const QObject *attached = attachedAccessible(item);
    return attached ? attached->property("name").toString().trimmed() : QString();
}

bool hasRole(const QQuickItem &item)
{
    const QAccessible::Role role = roleOf(item);
    return role != QAccessible::NoRole && role != QAccessible::Client;
}

// What speaks for a click target: itself or its nearest ancestor with a role.
QQuickItem *speaker(QQuickItem &item)
{
    for (QQuickItem *at = &item; at; at = at->parentItem()) {
        if (hasRole(*at))
            return at;
    }
    return &item;
}

QString describe(QQuickItem &item, const QString &why)
{
    // The nearest named items above it are enough to find it.
    QStringList path;
    for (const QQuickItem *at = item.parentItem(); at && path.size() < 4; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            path.prepend(at->objectName());
    }
    const QQmlContext *context = qmlContext(&item);
    const QString file = context ? context->baseUrl().fileName() : QString();
    return QStringLiteral("%1: %2 \"%3\" in %4 under %5")
        .arg(why, typeName(item), item.objectName(), file.isEmpty() ? QStringLiteral("?") : file,
            path.isEmpty() ? QStringLiteral("-") : path.join(u'/'));
}

void visit(QQuickItem &item, QList<QQuickItem *> &seen, QStringList &faults)
{
    if (!item.isVisible() || !item.isEnabled() || ignored(item))
        return;
    const bool sized = item.width() > 0 && item.height() > 0;
    if (sized && (focusable(item) || takesClicks(item))) {
        QQuickItem *owner = focusable(item) ? &item : speaker(item);
        if (!seen.contains(owner)) {
            seen.append(owner);
            if (!hasRole(*owner))
                faults.append(describe(*owner, QStringLiteral("no role")));
            else if (nameOf(*owner).isEmpty())
                faults.append(describe(*owner, QStringLiteral("no name")));
        }
    }
    for (QQuickItem *child : item.childItems())
        visit(*child, seen, faults);
}

// The role the item's file asks for: a desk surface's accessibleRole (what
// its Accessible.role is bound to, and what a control may overwrite the
// attached role with), else the attached role.
QAccessible::Role intendedRole(const QQuickItem &item)
{
    const QVariant own = item.property("accessibleRole");
    return own.isValid() ? QAccessible::Role(own.toInt()) : roleOf(item);
}

// What the item's interface reports that its file does not say.
QString misreport(QQuickItem &item)
{
    QAccessibleInterface *reported = QAccessible::queryAccessibleInterface(&item);
    const QObject *attached = attachedAccessible(item);
    if (!reported || !attached)
        return {};
    const QAccessible::Role role = intendedRole(item);
    if (reported->role() != role)
        return QStringLiteral("role %1 reported for %2").arg(reported->role()).arg(role);
    const QAccessible::State state = reported->state();
    const bool checkable = attached->property("checkable").toBool();
    const bool checked = attached->property("checked").toBool();
    if (bool(state.checkable) != checkable || bool(state.checked) != (checkable && checked))
        return QStringLiteral("checked state %1/%2 reported for %3/%4")
            .arg(bool(state.checkable))
            .arg(bool(state.checked))
            .arg(checkable)
            .arg(checked);
    return {};
}

void visitStops(QQuickItem &item, QStringList &faults)
{
    if (!item.isVisible() || !item.isEnabled() || ignored(item))
        return;
    const QAccessible::Role role = intendedRole(item);
    if (item.width() > 0 && item.height() > 0 && focusable(item) && role != QAccessible::NoRole
        && role != QAccessible::Client) {
        if (const QString why = misreport(item); !why.isEmpty())
            faults.append(describe(item, why));
    }
    for (QQuickItem *child : item.childItems())
        visitStops(*child, faults);
}

void visitCountNames(QQuickItem &item, QStringList &faults)
{
    if (!item.isVisible() || ignored(item))
        return;
    static const QRegularExpression byCount(QStringLiteral("^(List of \\d+ options|Table of \\d+ rows)"));
    if (focusable(item)) {
        if (const QString name = nameOf(item); byCount.match(name).hasMatch())
            faults.append(describe(item, QStringLiteral("named \"%1\"").arg(name)));
    }
    for (QQuickItem *child : item.childItems())
        visitCountNames(*child, faults);
}

// The texts a row's cells show, depth first; a control in a cell speaks for
// itself, and a picture's initials repeat the symbol beside them.
void collectRowTexts(const QQuickItem &item, QStringList &out)
{
    if (!item.isVisible() || item.opacity() == 0)
        return;
    if (const QObject *attached = attachedAccessible(item)) {
        if (attached->property("ignored").toBool())
            return;
        switch (roleOf(item)) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::Link:
        case QAccessible::PageTab:
        case QAccessible::Graphic: return;
        default: break;
        }
    }
    if (item.inherits("QQuickText")) {
        const QString text = item.property("text").toString().trimmed();
        // An icon font's glyph is no text a reader says.
        if (!text.isEmpty() && !(text.size() == 1 && text.at(0).unicode() >= 0xE000 && text.at(0).unicode() <= 0xF8FF))
            out << text;
        return;
    }
    for (const QQuickItem *child : item.childItems())
        collectRowTexts(*child, out);
}

void visitRows(QQuickItem &item, QStringList &faults)
{
    if (!item.isVisible() || ignored(item))
        return;
    if (roleOf(item) == QAccessible::Row && item.width() > 0 && item.height() > 0) {
        const QString name = nameOf(item);
        QStringList shown;
        for (const QQuickItem *child : item.childItems())
            collectRowTexts(*child, shown);
        QStringList missing;
        for (const QString &text : shown) {
            if (!name.contains(text))
                missing << text;
        }
        if (!missing.isEmpty())
            faults.append(describe(
                item, QStringLiteral("heard \"%1\" without \"%2\"").arg(name, missing.join(QStringLiteral("\", \"")))));
        return;
    }
    for (QQuickItem *child : item.childItems())
        visitRows(*child, faults);
}

void visitScrollBars(QQuickItem &item, QStringList &faults)
{
    if (!item.isVisible())
        return;
    if (item.inherits("QQuickScrollBar")) {
        QAccessibleInterface *reported = QAccessible::queryAccessibleInterface(&item);
        if (!reported)
            faults.append(describe(item, QStringLiteral("no interface")));
        else if (reported->text(QAccessible::Name).isEmpty())
            faults.append(describe(item, QStringLiteral("no name")));
        else if (reported->state().focusable)
            faults.append(describe(item, QStringLiteral("focusable")));
    }
    for (QQuickItem *child : item.childItems())
        visitScrollBars(*child, faults);
}

} // namespace

QStringList countNamedControls(QQuickItem &root)
{
    QStringList faults;
    visitCountNames(root, faults);
    return faults;
}

QStringList misheardRows(QQuickItem &root)
{
    QStringList faults;
    visitRows(root, faults);
    return faults;
}

QStringList misheardScrollBars(QQuickItem &root)
{
    QStringList faults;
    visitScrollBars(root, faults);
    return faults;
}

QStringList misreportedControls(QQuickItem &root)
{
    QStringList faults;
    visitStops(root, faults);
    return faults;
}

QStringList unnamedControls(QQuickItem &root)
{
    QList<QQuickItem *> seen;
    QStringList faults;
    visit(root, seen, faults);
    return faults;
}

} // namespace tessaron::test
