/*
 * Creates bare Text items in C++ and writes their properties through handles shared by all texts
 * of an engine. Each engine owns one DeskTextPart, found again by its object name. begin() starts
 * an item, the caller writes its properties, and complete() must follow, as in
 * DeskTextCellMaker::make.
 */
#include "kits/desk/desktextpart.h"

#include "core/theme/apptextstyle.h"

#include <QFont>
#include <QFontInfo>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace tessaron {

namespace {
Q_LOGGING_CATEGORY(lcTextPart, "tessaron.desk.textpart")
const QString PartName = QStringLiteral("deskTextPart");
// Text's lineHeightMode, as its QML names them.
constexpr int proportionalHeight = 0;
constexpr int fixedHeight = 1;
} // namespace

void DeskTextProperties::setStyle(QObject *text, const AppTextStyle &style) const
{
    const QFont f = style.font();
    font.write(text, f);
    color.write(text, style.textColor());
    if (style.lineHeight() > 0) {
        lineHeightMode.write(text, fixedHeight);
        // Fixed mode wants pixels: a 20 pixel font with factor 1.2 gives 24. A font sized in
        // points reports a pixelSize of -1, so QFontInfo supplies the resolved size.
        lineHeight.write(text, style.lineHeight() * (f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize()));
    } else {
        // Written out rather than skipped, so a text that had a fixed line height before returns
        // to its natural one.
        lineHeightMode.write(text, proportionalHeight);
        lineHeight.write(text, 1.0);
    }
}

DeskTextPart::DeskTextPart(QQmlEngine *engine) : QObject(engine), m_component(engine)
{
    // of() finds the part by this name; without it each call would make another part.
    setObjectName(PartName);
    m_component.setData("import QtQuick\nText {}", QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Desk/DeskTextPart.qml")));
    if (m_component.isError())
        qCWarning(lcTextPart) << "a table's text cell does not load:" << m_component.errorString();
}

DeskTextPart *DeskTextPart::of(QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    auto *part = engine->findChild<DeskTextPart *>(PartName, Qt::FindDirectChildrenOnly);
    return part ? part : new DeskTextPart(engine);
}

const DeskTextProperties &DeskTextPart::propertiesFor(QQuickItem *text)
{
    DeskTextPart *part = of(qmlEngine(text));
    // A text whose engine is gone (a theme change reaching a cell that
    // outlived it) is written to by no handle.
    static const DeskTextProperties none;
    if (!part)
        return none;
    if (!part->properties.ready)
        part->properties.read(text->metaObject());
    return part->properties;
}

QQuickItem *DeskTextPart::begin(QQuickItem *parent)
{
    if (!m_component.isReady())
        return nullptr;
    QObject *object = m_component.beginCreate(m_component.engine()->rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    // An object that is not a QQuickItem is deleted here, as nobody else would own it.
    if (!item) {
        delete object;
        return nullptr;
    }
    if (parent) {
        item->setParent(parent);
        item->setParentItem(parent);
    }
    // The handles are read once, from the first Text made, and then serve the later ones.
    if (!properties.ready)
        properties.read(item->metaObject());
    return item;
}

} // namespace tessaron
