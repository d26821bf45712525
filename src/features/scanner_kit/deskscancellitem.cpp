/*
 * Draws one table cell from a column's settings and a row, with plain Text and Rectangle items
 * that are styled and placed by hand instead of by bindings. A new row, column, look or palette
 * leads to refresh(), which works out value, text, hint and caption, picks a drawing and calls
 * layOut(); a resize calls layOut() directly. A layout hides what the drawing does not use, begins
 * and styles the rest, completes early the texts it has to measure, and completes the others at
 * its end. The components behind the items are shared per engine, and a column's settings are
 * cached in a child object of the column.
 */
#include "features/scanner_kit/deskscancellitem.h"

#include "core/theme/appcolors.h"
#include "core/theme/apptextstyle.h"
#include "core/ui/appicons.h"
#include "kits/desk/deskcolumn.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/desknumber.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/deskrowmember.h"
#include "kits/desk/desksymbolbadge.h"
#include "kits/desk/desktext.h"
#include "kits/desk/desktextpart.h"

#include <QFont>
#include <QFontInfo>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

Q_LOGGING_CATEGORY(lcScanCell, "tessaron.scannerkit.cell")

namespace tessaron {

namespace {

// Text's and Rectangle's own enumerations, as QML writes them.
constexpr int alignLeft = Qt::AlignLeft;
constexpr int alignRight = Qt::AlignRight;
constexpr int alignHCenter = Qt::AlignHCenter;
constexpr int alignVCenter = Qt::AlignVCenter;
constexpr int elideRight = Qt::ElideRight;
constexpr int proportionalHeight = 0;
constexpr int fixedHeight = 1;

// The components of a cell's parts, made once per engine: items made from
// them carry no bindings, the cell sets what they show.
class CellParts : public QObject {
public:
    // A component makes one item at a time, from its beginning to its
    // completion. A cell begins all of its parts before completing them, and
    // another cell may begin its own meanwhile (a column's function or a
    // signal reaching it): each begun part takes a component no other part
    // holds, made when all are held.
    static constexpr int textSlots = 5;
    // Index 0 is the box of a change or a tag, index 1 the badge of a stock; finish() counts with
    // this number too.
    static constexpr int rectSlots = 2;

    // The engine is the parent, so the components go when it goes, and of() finds this object
    // again by its name.
    explicit CellParts(QQmlEngine *engine) : QObject(engine), hint(engine)
    {
        setObjectName(QStringLiteral("deskScanCellParts"));
        for (int i = 0; i < textSlots; ++i)
            texts.push_back(make(true));
        for (int i = 0; i < rectSlots; ++i)
            rects.push_back(make(false));
        hint.setData("import Tessaron.ScannerKit\nDeskScanCellHint {}", partsUrl());
        // The first text and the first rectangle speak for their kind, as the others are made from
        // the same source. A failure is logged and construction goes on.
        if (hint.isError() || texts[0]->isError() || rects[0]->isError())
            qCWarning(lcScanCell) << "a scan cell's parts do not load:" << hint.errorString() << texts[0]->errorString()
                                  << rects[0]->errorString();
    }

    // Null without an engine; layOut() then draws nothing and syncHint() makes no watcher.
    // Otherwise the first call for an engine makes the parts and later calls find them.
    static CellParts *of(QQmlEngine *engine)
    {
        if (!engine)
            return nullptr;
        auto *parts = engine->findChild<CellParts *>(QStringLiteral("deskScanCellParts"), Qt::FindDirectChildrenOnly);
        return parts ? parts : new CellParts(engine);
    }

    // A text (or a rectangle) begun under `parent`; `maker` completes it
    // and is then handed back with release().
    QQuickItem *begin(bool text, QQuickItem *parent, QQmlComponent **maker)
    {
        QQmlComponent *component = acquire(text);
        // The item comes back before its completion, so the cell can write font, text and colour
        // first and let the text lay itself out with those in place.
        auto *item = qobject_cast<QQuickItem *>(component->beginCreate(component->engine()->rootContext()));
        if (!item) {
            // Nothing will complete this attempt, so the component is handed back here; otherwise
            // it would stay in busy for good.
            release(component);
            return nullptr;
        }
        // The object parent owns the item and deletes it with the cell, the visual parent puts it
        // in the scene. Setting one does not set the other.
        item->setParent(parent);
        item->setParentItem(parent);
        // Items of one kind share their meta-object, so the first one made serves to look the
        // properties up by name, and later writes skip that search.
        if (text && !textProperties.ready)
            textProperties.read(item->metaObject());
        if (!text && !rectProperties.ready)
            rectProperties.read(item->metaObject());
        *maker = component;
        return item;
    }
    // Begun under `parent` and completed at once.
    QQuickItem *makeHint(QQuickItem *parent)
    {
        auto *item = qobject_cast<QQuickItem *>(hint.beginCreate(hint.engine()->rootContext()));
        if (!item)
            return nullptr;
        item->setParent(parent);
        item->setParentItem(parent);
        hint.completeCreate();
        return item;
    }
    void complete(QQmlComponent *maker)
    {
        // The order matters: a component released before its completion could be taken for another
        // part while it is still creating this one.
        maker->completeCreate();
        release(maker);
    }

    DeskTextProperties textProperties;

    struct RectProperties {
        bool ready = false;
        QMetaProperty color, radius;
        void read(const QMetaObject *meta)
        {
            color = meta->property(meta->indexOfProperty("color"));
            radius = meta->property(meta->indexOfProperty("radius"));
            ready = true;
        }
    } rectProperties;

private:
    // Inside the kit's module, which also names its pointer watcher.
    static QUrl partsUrl() { return QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/ScannerKit/DeskScanCellParts.qml")); }
    std::unique_ptr<QQmlComponent> make(bool text)
    {
        auto component = std::make_unique<QQmlComponent>(qobject_cast<QQmlEngine *>(parent()));
        component->setData(text ? "import QtQuick\nText {}" : "import QtQuick\nRectangle {}", partsUrl());
        return component;
    }
    // Takes the first component not in busy and grows the list when there is none: with five texts
    // begun and not yet completed, a sixth adds a component, which stays for later use. Growing
    // the vector moves only the owning pointers, so the addresses kept in busy and in the cells'
    // m_makers stay valid.
    QQmlComponent *acquire(bool text)
    {
        auto &list = text ? texts : rects;
        for (const auto &component : list) {
            if (!busy.contains(component.get())) {
                busy.insert(component.get());
                return component.get();
            }
        }
        list.push_back(make(text));
        busy.insert(list.back().get());
        return list.back().get();
    }
    void release(QQmlComponent *component) { busy.remove(component); }

    std::vector<std::unique_ptr<QQmlComponent>> texts;
    std::vector<std::unique_ptr<QQmlComponent>> rects;
    QSet<QQmlComponent *> busy;
    QQmlComponent hint;
};

// Where an anchor centres an item of `size`: on a whole pixel, as Qt Quick's
// anchors do by default (alignWhenCentered).
qreal centreOf(qreal size)
{
    // Odd sizes round up to the next half: 11 gives 6 and 26 gives 13. An 11 px icon in a 26 px
    // box thus starts at 13 - 6 = 7 rather than at 7.5.
    const int whole = int(size);
    return whole % 2 ? (size + 1) / 2 : size / 2;
}

// An item of `inner` size centred in one of `outer` size.
qreal centred(qreal outer, qreal inner)
{
    return centreOf(outer) - centreOf(inner);
}

// Zero and empty text are values, not none; callers that treat them alike test for them
// separately.
bool isNone(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

// Goes by the stored type, not by whether the value could be converted: the text "0" is no number
// here, and neither is a boolean.
bool isNumber(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

// Script's null and undefined would otherwise come out as the words "null" and "undefined".
QString textOrEmpty(const QJSValue &v)
{
    return v.isNull() || v.isUndefined() ? QString() : v.toString();
}

} // namespace

namespace {

// A column's look, kept beside it for all of its cells (a table makes a
// screenful at once); read again after the column's lookChanged().
class ColumnLook : public QObject {
    Q_OBJECT

public:
    // Made before a cell follows the column's changes, so that it hears
    // them first.
    static const DeskScanCellItem::Look &of(QObject *column)
    {
        auto *look = column->findChild<ColumnLook *>(QString(), Qt::FindDirectChildrenOnly);
        if (!look)
            look = new ColumnLook(column);
        // The look is read on demand: after a change the first cell that asks reads the column
        // again, and the cells after it get the stored result.
        if (look->m_stale)
            look->read(column);
        return look->m_look;
    }

private Q_SLOTS:
    void forget() { m_stale = true; }

private:
    explicit ColumnLook(QObject *column) : QObject(column)
    {
        // The column is known only as a QObject, so the signal is looked up by its signature. A
        // column without it is read once and keeps that look.
        const int changed = column->metaObject()->indexOfSignal("lookChanged()");
        if (changed >= 0)
            connect(column, column->metaObject()->method(changed), this,
                metaObject()->method(metaObject()->indexOfSlot("forget()")));
    }

    void read(QObject *c)
    {
        // Cleared before the reading, so that a change signalled during it marks the look stale
        // again instead of being lost.
        m_stale = false;
        // A property that is missing or holds no script value gives undefined, which is not
        // callable; the cell's isCallable() tests then take their default path.
        const auto function = [c](const char *name) { return c->property(name).value<QJSValue>(); };
        m_look.kind = c->property("kind").toString();
        const QString role = c->property("role").toString();
        // An explicit role wins, a stock column without one reads "symbol", and other kinds get an
        // empty key, which valueOfRow() answers with null unless the column has a value function.
        m_look.rowKey = !role.isEmpty()             ? role
            : m_look.kind == QLatin1String("stock") ? QStringLiteral("symbol")
                                                    : QString();
        m_look.numeric = c->property("numeric").toBool();
        m_look.small = c->property("small").toBool();
        m_look.value = function("value");
        m_look.format = function("format");
        m_look.colorOf = function("colorOf");
        m_look.iconOf = function("iconOf");
        m_look.nameOf = function("nameOf");
        m_look.tooltipOf = function("tooltipOf");
    }

    DeskScanCellItem::Look m_look;
    bool m_stale = true;
};

} // namespace

DeskScanCellItem::DeskScanCellItem(QQuickItem *parent) : QQuickItem(parent)
{
    setImplicitHeight(44);
    // Colours are written into the parts as plain values, so a palette change reaches them only
    // through a new drawing. Cells that have not drawn yet need none.
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, [this] {
        if (isComponentComplete() && m_parts)
            refresh();
    });
}

DeskScanCellItem::~DeskScanCellItem() = default;

// The same row given again is stored and drawn again, unlike the same column in setColumn().
// Before completion the row is just kept, and componentComplete() draws it.
void DeskScanCellItem::setRow(const QVariant &row)
{
    m_row = row;
    emit rowChanged();
    if (isComponentComplete())
        refresh();
}

void DeskScanCellItem::setColumn(QObject *column)
{
    if (m_column == column)
        return;
    // Without this the former column would go on redrawing a cell that no longer shows it.
    disconnect(m_columnWatch);
    m_column = column;
    if (column) {
        // Must come before the connection below. Slots run in the order they were connected, so
        // forget() marks the look stale before rereadColumn() asks for it; the other way round the
        // cell would copy the old look.
        ColumnLook::of(column);
        // A column's kind, role or functions set later draw the cell anew.
        const int look = column->metaObject()->indexOfSignal("lookChanged()");
        if (look >= 0) {
            static const int reread = DeskScanCellItem::staticMetaObject.indexOfSlot("rereadColumn()");
            m_columnWatch = connect(column, column->metaObject()->method(look), this, metaObject()->method(reread));
        }
    }
    readColumn();
    emit columnChanged();
    if (isComponentComplete()) {
        syncHint();
        refresh();
    }
}

// Empty for Drawing::none, which refresh() picks for a gap column or a cell without a column.
QString DeskScanCellItem::drawing() const
{
    switch (m_drawing) {
    case Drawing::text: return QStringLiteral("text");
    case Drawing::change: return QStringLiteral("change");
    case Drawing::tag: return QStringLiteral("tag");
    case Drawing::stock: return QStringLiteral("stock");
    case Drawing::none: break;
    }
    return {};
}

void DeskScanCellItem::rereadColumn()
{
    readColumn();
    if (isComponentComplete()) {
        syncHint();
        refresh();
    }
}

void DeskScanCellItem::readColumn()
{
    // The cell works on its own copy of the look. Without a column it falls back to a default one,
    // which drops the former column's functions.
    m_look = m_column ? ColumnLook::of(m_column) : Look();
}

void DeskScanCellItem::componentComplete()
{
    // The base class comes first: it makes isComponentComplete() true, and layOut() returns early
    // without that.
    QQuickItem::componentComplete();
    syncHint();
    refresh();
}

void DeskScanCellItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs nothing, since the parts are placed relative to the cell. A new size
    // changes neither value nor text, so refresh() is skipped; colorOf and iconOf can still be
    // called again, as layOut() asks them.
    if (isComponentComplete() && newGeometry.size() != oldGeometry.size())
        layOut();
}

// A function that throws is logged and counts as undefined, so one bad column function leaves its
// cells without that value, tint or hint and the table goes on. For a value this ends as an
// invalid variant, which isNone() accepts.
QJSValue DeskScanCellItem::call(const QJSValue &function, const QJSValue &argument) const
{
    QJSValue result = QJSValue(function).call({argument});
    if (result.isError()) {
        qCWarning(lcScanCell) << "a scan column's function failed:" << result.toString();
        return {};
    }
    return result;
}

QJSValue DeskScanCellItem::scriptRow() const
{
    QQmlEngine *engine = qmlEngine(this);
    return engine ? engine->toScriptValue(m_row) : QJSValue();
}

// A value function goes before the row's member. With neither a function nor a key, or without a
// row, the result is a null variant and not an error, and the drawing falls back from there.
QVariant DeskScanCellItem::valueOfRow() const
{
    if (!m_column || isNone(m_row))
        return QVariant::fromValue(nullptr);
    if (m_look.value.isCallable())
        return call(m_look.value, scriptRow()).toVariant();
    if (m_look.rowKey.isEmpty())
        return QVariant::fromValue(nullptr);
    return deskRowMember(m_row, m_look.rowKey);
}

QString DeskScanCellItem::textOfValue(const QVariant &v) const
{
    const QString &k = m_look.kind;
    if (k == QLatin1String("ltp"))
        return DeskFormat::price(deskNumber(v));
    if (k == QLatin1String("volume") || k == QLatin1String("turnover")) {
        // Zero volume or turnover reads as a dash, but only a zero of a numeric type; other values
        // go on to deskNumber().
        if (isNone(v) || (isNumber(v) && v.toDouble() == 0))
            return QStringLiteral("-");
        return k == QLatin1String("volume") ? DeskFormat::compact(deskNumber(v), 2)
                                            : DeskFormat::rupees(deskNumber(v), 2);
    }
    // The pill's text: a reader hears the change as the cell shows it.
    if (k == QLatin1String("change"))
        return isNone(v) ? QString() : DeskFormat::percent(deskNumber(v), 2, true);
    // The format function is given the value itself, whereas the column's other functions are
    // given the row. Null or undefined from it gives empty text, which drawText() shows as a dash.
    if (k == QLatin1String("number")) {
        if (!m_look.format.isCallable())
            return DeskFormat::signedNumber(deskNumber(v), 2);
        QQmlEngine *engine = qmlEngine(this);
        return engine ? textOrEmpty(call(m_look.format, engine->toScriptValue(v))) : QString();
    }
    if (isNone(v))
        return {};
    if (v.metaType() == QMetaType::fromType<QString>())
        return v.toString();
    // Other types take the way through the engine, so they read as script would print them.
    QQmlEngine *engine = qmlEngine(this);
    return engine ? engine->toScriptValue(v).toString() : v.toString();
}

// An invalid colour means no tint, and callers test for that. It also results from a colour text
// that cannot be parsed.
QColor DeskScanCellItem::tint() const
{
    if (!m_look.colorOf.isCallable())
        return {};
    const QJSValue tint = call(m_look.colorOf, scriptRow());
    if (!tint.toBool()) // script's truth: none, "" and null give no tint
        return {};
    return tint.isString() ? QColor::fromString(tint.toString()) : tint.toVariant().value<QColor>();
}

// Keeps a hint watcher exactly as long as the column has a tooltip function. Without an engine
// none is made, and the next call tries again.
void DeskScanCellItem::syncHint()
{
    const bool hinted = m_column && m_look.tooltipOf.isCallable();
    if (hinted && !m_hintWatcher) {
        if (CellParts *parts = CellParts::of(qmlEngine(this))) {
            m_hintWatcher = parts->makeHint(this);
        }
    } else if (!hinted && m_hintWatcher) {
        // Deletion waits for the event loop, so the watcher is hidden at once, and the pointer is
        // cleared so that a new one can be made before the old one is gone.
        m_hintWatcher->setVisible(false);
        m_hintWatcher->deleteLater();
        m_hintWatcher = nullptr;
    }
}

// Works everything out in local variables, stores it together and emits last, so a listener of
// shownChanged() sees value, text, hint and drawing that belong together.
void DeskScanCellItem::refresh()
{
    const QVariant value = valueOfRow();
    const QString text = m_column ? textOfValue(value) : QString();
    QString hint;
    if (m_column && m_look.tooltipOf.isCallable())
        hint = textOrEmpty(call(m_look.tooltipOf, scriptRow()));
    const QString &k = m_look.kind;
    // Kinds not named below, such as "ltp" or "volume", stay with plain text. A change without a
    // value and a tag without text do too and show a dash, while a change of 0 is a value and gets
    // its pill.
    Drawing drawing = Drawing::text;
    if (!m_column || k == QLatin1String("gap"))
        drawing = Drawing::none;
    else if (k == QLatin1String("change"))
        drawing = isNone(value) ? Drawing::text : Drawing::change;
    else if (k == QLatin1String("tag") || k == QLatin1String("signal"))
        drawing = text.isEmpty() ? Drawing::text : Drawing::tag;
    else if (k == QLatin1String("stock"))
        drawing = Drawing::stock;
    QString caption;
    if (drawing == Drawing::stock) {
        // A name function has the last word: if it returns nothing the caption stays empty, and
        // the row's own name is not used in its place.
        if (m_look.nameOf.isCallable())
            caption = textOrEmpty(call(m_look.nameOf, scriptRow()));
        else if (const QVariant n = deskRowMember(m_row, QStringLiteral("name")); !isNone(n))
            caption = n.toString();
    }
    // Compared before the members are overwritten. The layout below runs even when nothing
    // differs, because colours or column settings may have changed without touching these five.
    const bool changed
        = drawing != m_drawing || text != m_text || hint != m_hint || value != m_value || caption != m_caption;
    m_value = value;
    m_text = text;
    m_hint = hint;
    m_caption = caption;
    m_drawing = drawing;
    layOut();
    if (changed)
        emit shownChanged();
}

// Returns the part, making it on first use, or null if that fails. A part's number is its bit in
// m_pending and m_shown and its place in m_makers; rectangles follow after partCount. A new part
// stays pending, and its component held, until complete() or finish().
QQuickItem *DeskScanCellItem::textPart(Part part)
{
    auto *parts = static_cast<CellParts *>(m_parts.data());
    if (!m_texts[part] && parts) {
        m_texts[part] = parts->begin(true, this, &m_makers[part]);
        if (m_texts[part]) {
            m_pending |= 1 << part;
            // Asked before it is complete, a text finds its natural width in
            // its first layout; asked after, it lays itself out again.
            if (part != plainText && part != iconText)
                m_texts[part]->implicitWidth();
        }
    }
    if (m_texts[part]) {
        m_texts[part]->setVisible(true);
        m_shown |= 1 << part;
    }
    return m_texts[part];
}

QQuickItem *DeskScanCellItem::rectPart(int index)
{
    auto *parts = static_cast<CellParts *>(m_parts.data());
    if (!m_rects[index] && parts) {
        // The component goes behind those of the texts, at the same offset as the bit, so that
        // finish() can walk both kinds in one loop.
        m_rects[index] = parts->begin(false, this, &m_makers[partCount + index]);
        if (m_rects[index])
            m_pending |= 1 << (partCount + index);
    }
    if (m_rects[index]) {
        m_rects[index]->setVisible(true);
        m_shown |= 1 << (partCount + index);
    }
    return m_rects[index];
}

// Completes one part ahead of finish() because its measured size is needed to place others. On a
// reused part the bit is clear and the call does nothing.
void DeskScanCellItem::complete(Part part)
{
    if (m_pending & (1 << part)) {
        static_cast<CellParts *>(m_parts.data())->complete(std::exchange(m_makers[part], nullptr));
        m_pending &= ~(1 << part);
    }
}

void DeskScanCellItem::finish()
{
    auto *parts = static_cast<CellParts *>(m_parts.data());
    // On later layouts the parts exist already, so nothing is pending and this returns at once.
    if (!m_pending || !parts)
        return;
    for (int i = 0; i < partCount + CellParts::rectSlots; ++i) {
        if (m_pending & (1 << i))
            parts->complete(std::exchange(m_makers[i], nullptr));
    }
    m_pending = 0;
}

// The parts a drawing does not use are hidden (kept for the next row).
void DeskScanCellItem::hideFrom(Drawing drawing)
{
    const bool box = drawing == Drawing::change || drawing == Drawing::tag;
    const bool stock = drawing == Drawing::stock;
    // In the order of the Part numbers. Going from a change to plain text, for example, hides the
    // main text, the icon and the box, and drawText() then shows the plain text.
    const bool uses[partCount] = {drawing == Drawing::text, box || stock, stock, box, stock};
    for (int i = 0; i < partCount; ++i) {
        if (m_texts[i] && !uses[i])
            hide(m_texts[i]);
    }
    if (m_rects[0] && !box)
        hide(m_rects[0]);
    if (m_rects[1] && !stock)
        hide(m_rects[1]);
}

// The parts on show answer to the names of the QML drawings' items.
void DeskScanCellItem::nameParts()
{
    // A pill, a tag and a stock share the main text, and pill and tag share box and icon. A part
    // that moves from a pill to another drawing must therefore lose its pill name here.
    const bool change = m_drawing == Drawing::change;
    if (m_shown & (1 << mainText))
        name(m_texts[mainText], change ? "changePillText" : "");
    if (m_shown & (1 << iconText))
        name(m_texts[iconText], change ? "changePillIcon" : "");
    if (m_shown & (1 << partCount))
        name(m_rects[0], change ? "changePillBox" : "");
    if (m_shown & (1 << initialsText))
        name(m_texts[initialsText], "symbolBadgeInitials");
}

// A hidden part has no name: it is not found as a part on show.
void DeskScanCellItem::hide(QQuickItem *part)
{
    part->setVisible(false);
    name(part, "");
    // Callers pass the item and not its number, so its bit is found by comparing pointers.
    for (int i = 0; i < partCount; ++i) {
        if (m_texts[i] == part)
            m_shown &= ~(1 << i);
    }
    for (int i = 0; i < 2; ++i) {
        if (m_rects[i] == part)
            m_shown &= ~(1 << (partCount + i));
    }
}

void DeskScanCellItem::name(QQuickItem *part, const char *objectName)
{
    // Compared first, so a layout that leaves the name as it is builds no new string.
    if (part->objectName() != QLatin1String(objectName))
        part->setObjectName(QString::fromLatin1(objectName));
}

// AppText's look: the style's font and colour, its line height in the
// font's pixels (`fontSizedLine`: the requested size, else the one found).
void DeskScanCellItem::styleText(QQuickItem *item, const AppTextStyle &style, bool fontSizedLine)
{
    const auto &p = static_cast<CellParts *>(m_parts.data())->textProperties;
    const QFont font = style.font();
    p.font.write(item, font);
    p.color.write(item, style.textColor());
    // The style's line height is a factor: 1.4 at 10 pixels gives a fixed line of 14 pixels.
    if (style.lineHeight() > 0) {
        p.lineHeightMode.write(item, fixedHeight);
        p.lineHeight.write(item, style.lineHeight() * (fontSizedLine ? font.pixelSize() : QFontInfo(font).pixelSize()));
    } else {
        // Parts are reused between styles, so a fixed height left by an earlier one has to be
        // undone.
        p.lineHeightMode.write(item, proportionalHeight);
        p.lineHeight.write(item, 1.0);
    }
}

void DeskScanCellItem::layOut()
{
    hideFrom(m_drawing);
    if (!isComponentComplete())
        return;
    // Fetched at the first layout after completion and not in the constructor, where the cell has
    // no QML context and so no engine yet.
    if (!m_parts)
        m_parts = CellParts::of(qmlEngine(this));
    if (!m_parts)
        return;
    switch (m_drawing) {
    case Drawing::none: break;
    // Columns that are not numeric show plain text untinted, and their colorOf is not called for
    // it.
    case Drawing::text: drawText(m_look.numeric ? tint() : QColor()); break;
    case Drawing::change: drawChange(); break;
    case Drawing::tag: {
        const QString icon = m_look.iconOf.isCallable() ? textOrEmpty(call(m_look.iconOf, scriptRow())) : QString();
        drawTag(tint(), icon);
        break;
    }
    case Drawing::stock: drawStock(); break;
    }
    nameParts();
    // Comes after the drawing, so that texts still pending are completed with their final font,
    // text and size.
    finish();
}

// One line: "-" for no text, numbers right-aligned in the number style (the
// small one for volume, turnover, change and small columns), tinted by the
// column's colorOf.
void DeskScanCellItem::drawText(const QColor &tint)
{
    QQuickItem *t = textPart(plainText);
    if (!t)
        return;
    const auto &p = static_cast<CellParts *>(m_parts.data())->textProperties;
    const DeskPalette &palette = DeskPalette::of();
    const QString &k = m_look.kind;
    AppTextStyle style = DeskText::label(palette);
    // A tag without text is a dash of the label style, where its chip would be.
    if (m_look.numeric && k != QLatin1String("tag")) {
        const bool small = m_look.small || k == QLatin1String("volume") || k == QLatin1String("turnover")
            || k == QLatin1String("change");
        style = small ? DeskText::numberSmall(palette) : DeskText::number(palette);
        if (tint.isValid())
            style = style.color(palette.fromApp(tint));
    }
    styleText(t, style, true);
    p.verticalAlignment.write(t, alignVCenter);
    p.horizontalAlignment.write(t, m_look.numeric ? alignRight : alignLeft);
    p.elide.write(t, elideRight);
    p.maximumLineCount.write(t, 1);
    p.text.write(t, m_text.isEmpty() ? QStringLiteral("-") : m_text);
    t->setPosition({0, 0});
    // The text fills the cell and aligns or elides itself inside it, so it needs no measuring and
    // is left to finish().
    t->setSize(size());
}

void DeskScanCellItem::drawChange()
{
    QQuickItem *box = rectPart(0);
    QQuickItem *t = textPart(mainText);
    if (!t || !box)
        return;
    // Set on each layout, because the order in which the parts were made depends on earlier
    // drawings: after a stock, the main text is older than this box and would be painted beneath
    // it.
    box->stackBefore(t);
    auto *parts = static_cast<CellParts *>(m_parts.data());
    const auto &p = parts->textProperties;
    const DeskPalette &palette = DeskPalette::of();
    const std::optional<double> number = deskNumber(m_value);
    // Colour and glyph follow the value's own sign: a rise too small to show
    // at two decimals still rises.
    const QColor tone = palette.change(number);
    styleText(t, DeskText::numberSmall(palette).color(tone).size(11.5).weight(600), false);
    p.maximumLineCount.write(t, 1);
    p.text.write(t, m_text);
    // Not-a-number falls like a negative value; zero shows no glyph.
    const bool iconShown = !(isNumber(m_value) && number == 0.0);
    // The pill is sized to its text, so the text must be complete before its implicit size is
    // read.
    complete(mainText);
    const qreal textWidth = t->implicitWidth();
    const qreal textHeight = t->implicitHeight();
    // With the icon, a text of 40 by 14 makes a line of 11 + 4 + 40 = 55 by 14 and a box of 67 by
    // 18. In a cell of 100 by 44 the box stands at (33, 13), the line at (39, 15) and the text at
    // x 54.
    const qreal lineWidth = (iconShown ? 11 + 4 : 0) + textWidth;
    const qreal lineHeight = std::max<qreal>(iconShown ? 11 : 0, textHeight);
    const qreal boxWidth = lineWidth + 12;
    const qreal boxHeight = lineHeight + 4;
    const QPointF at(width() - boxWidth, centred(height(), boxHeight));
    parts->rectProperties.color.write(box, palette.changeSoft(number));
    parts->rectProperties.radius.write(box, 6.0);
    box->setPosition(at);
    box->setSize({boxWidth, boxHeight});
    const QPointF line = at + QPointF(centred(boxWidth, lineWidth), centred(boxHeight, lineHeight));
    if (iconShown) {
        // A comparison with not-a-number is false, which is how it gets the falling glyph.
        drawIcon(AppIcons::glyphFor(number && *number > 0 ? u"trending-up" : u"trending-down"), tone,
            line + QPointF(0, centred(lineHeight, 11)), t);
    } else if (m_texts[iconText]) {
        // hideFrom() keeps the icon for every change, so one left from an earlier row has to be
        // hidden here.
        hide(m_texts[iconText]);
    }
    t->setPosition(line + QPointF(iconShown ? 15 : 0, centred(lineHeight, textHeight)));
}

// An 11 px icon glyph at `at`, under `text`.
void DeskScanCellItem::drawIcon(const QString &glyph, const QColor &tone, QPointF at, QQuickItem *text)
{
    QQuickItem *icon = textPart(iconText);
    const auto &p = static_cast<CellParts *>(m_parts.data())->textProperties;
    // Starts from the item's present font, so that family and size are replaced and its other
    // attributes stay.
    QFont font = p.font.read(icon).value<QFont>();
    font.setFamily(QStringLiteral("Lucide"));
    font.setPixelSize(11);
    p.font.write(icon, font);
    p.color.write(icon, tone);
    p.horizontalAlignment.write(icon, alignHCenter);
    p.verticalAlignment.write(icon, alignVCenter);
    p.text.write(icon, glyph);
    // The glyph is centred in a fixed square, so the icon can be placed without being measured and
    // completes in finish().
    icon->setSize({11, 11});
    icon->setPosition(at);
    icon->stackBefore(text);
}

void DeskScanCellItem::drawTag(const QColor &tint, const QString &icon)
{
    QQuickItem *box = rectPart(0);
    QQuickItem *label = textPart(mainText);
    if (!label || !box)
        return;
    box->stackBefore(label);
    auto *parts = static_cast<CellParts *>(m_parts.data());
    const auto &p = parts->textProperties;
    const DeskPalette &palette = DeskPalette::of();
    // Without a valid tint the chip takes the secondary text colour; text, icon and background all
    // derive from this one tone.
    const QColor colour = tint.isValid() ? tint : palette.textSecondary;
    // A signal chip keeps the page's colour as given.
    const bool signal = m_look.kind == QLatin1String("signal");
    const QColor tone = signal ? colour : palette.fromApp(colour);
    const qreal gap = signal ? 5 : 4;
    const bool hasIcon = !icon.isEmpty();
    const qreal iconRoom = hasIcon ? 11 + gap : 0;
    styleText(label, DeskText::caption(palette).size(11.5).weight(600).color(tone), false);
    p.elide.write(label, elideRight);
    p.maximumLineCount.write(label, 1);
    p.text.write(label, m_text);
    complete(mainText);
    const qreal labelWidth = label->implicitWidth();
    const qreal labelHeight = label->implicitHeight();
    // The 14 is 7 pixels of padding on either side. With an icon and a gap of 4, a label of 60
    // wants 14 + 15 + 60 = 89; in a cell of 80 the chip gets 80 and the label 80 - 14 - 15 = 51,
    // so it is elided.
    const qreal tagWidth = std::min(14 + iconRoom + labelWidth, width());
    const qreal tagHeight = labelHeight + 6;
    const qreal tagY = centred(height(), tagHeight);
    parts->rectProperties.color.write(
        box, QColor::fromRgbF(tone.redF(), tone.greenF(), tone.blueF(), palette.isDark ? 0.16f : 0.11f));
    parts->rectProperties.radius.write(box, 6.0);
    // A numeric column's chip stands at its right edge, under its header.
    const qreal tagX = m_look.numeric ? width() - tagWidth : 0;
    box->setPosition({tagX, tagY});
    box->setSize({tagWidth, tagHeight});
    // In a cell narrower than padding and icon the difference is negative, so the width stops at
    // zero.
    label->setWidth(std::max<qreal>(0, std::min(labelWidth, tagWidth - 14 - iconRoom)));
    const qreal rowHeight = std::max<qreal>(hasIcon ? 11 : 0, labelHeight);
    const qreal rowY = tagY + 3;
    if (hasIcon) {
        drawIcon(AppIcons::glyphFor(icon), tone, {tagX + 7, rowY + centred(rowHeight, 11)}, label);
    } else if (m_texts[iconText]) {
        // As for the pill, hideFrom() leaves the icon alone for a tag, and this row has none.
        hide(m_texts[iconText]);
    }
    label->setPosition({tagX + 7 + iconRoom, rowY + centred(rowHeight, labelHeight)});
}

// The symbol's badge, the symbol over the company's name.
void DeskScanCellItem::drawStock()
{
    QQuickItem *badge = rectPart(1);
    QQuickItem *initials = textPart(initialsText);
    QQuickItem *symbol = textPart(mainText);
    if (!badge || !initials || !symbol)
        return;
    auto *parts = static_cast<CellParts *>(m_parts.data());
    const auto &p = parts->textProperties;
    const DeskPalette &palette = DeskPalette::of();
    const QString code = m_text;
    const QColor tone = DeskSymbolBadgeRule::color(code);
    const qreal badgeY = centred(height(), 26);
    parts->rectProperties.color.write(badge, DeskSymbolBadgeRule::fill(tone, palette.isDark));
    parts->rectProperties.radius.write(badge, 0.28 * 26);
    badge->setPosition({0, badgeY});
    badge->setSize({26, 26});
    styleText(initials, DeskText::caption(palette).color(tone).weight(700).size(0.36 * 26), false);
    // Replaces the line height styleText() has just set, so the initials are centred by the font's
    // own height and not by the style's taller or shorter line.
    p.lineHeightMode.write(initials, proportionalHeight);
    p.lineHeight.write(initials, 1.0);
    p.text.write(initials, DeskSymbolBadgeRule::initials(code));
    complete(initialsText);
    initials->setPosition({centred(26, initials->implicitWidth()), badgeY + centred(26, initials->implicitHeight())});

    // The texts start at 36, which is the badge's 26 and a gap of 10, and 12 pixels stay free at
    // the right: a cell of 150 leaves them 102.
    const qreal columnWidth = width() - 36 - 12;
    styleText(symbol, DeskText::title(palette), false);
    p.elide.write(symbol, elideRight);
    p.maximumLineCount.write(symbol, 1);
    p.text.write(symbol, code);
    complete(mainText);
    symbol->setWidth(std::min(symbol->implicitWidth(), columnWidth));
    // None of the drawings sets a height on this text, so its height follows its content. Setting
    // one elsewhere would freeze it, as the part is reused.
    const qreal symbolHeight = symbol->height();

    const QString &name = m_caption;
    qreal columnHeight = symbolHeight;
    QQuickItem *nameItem = nullptr;
    if (!name.isEmpty()) {
        nameItem = textPart(secondText);
        styleText(nameItem, DeskText::caption(palette), false);
        p.elide.write(nameItem, elideRight);
        p.maximumLineCount.write(nameItem, 1);
        p.text.write(nameItem, name);
        complete(secondText);
        nameItem->setWidth(std::min(nameItem->implicitWidth(), columnWidth));
        columnHeight += nameItem->height();
    } else if (m_texts[secondText]) {
        // This row has no name, but hideFrom() keeps the second text for every stock, so an
        // earlier row's name would still show.
        hide(m_texts[secondText]);
    }
    // Symbol and name are centred as one block. Heights of 18 and 14 in a cell of 44 put the
    // symbol at 22 - 16 = 6 and the name at 24; without a name the symbol stands at 22 - 9 = 13.
    const qreal columnY = centred(height(), columnHeight);
    symbol->setPosition({36, columnY});
    if (nameItem)
        nameItem->setPosition({36, columnY + symbolHeight});
    badge->stackBefore(initials);
}

// Builds a cell from C++ in the steps the QML engine would take. The cell belongs to the given
// parent, and the caller gets a plain pointer.
QQuickItem *DeskScanCellMaker::make(
    DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const
{
    auto *cell = new DeskScanCellItem(parent);
    // The column's context, where its functions and the cell's parts are made.
    if (QQmlContext *context = qmlContext(column))
        QQmlEngine::setContextForObject(cell, context);
    QQmlParserStatus *status = cell;
    // An item made in C++ counts as complete until this call. From here to componentComplete() the
    // setters only store, so the cell is drawn once, with column, row and width in place.
    status->classBegin();
    cell->setColumn(column);
    cell->setRow(row);
    cell->setX(x);
    cell->setWidth(width);
    status->componentComplete();
    return cell;
}

} // namespace tessaron

#include "deskscancellitem.moc"
#include "moc_deskscancellitem.cpp"
