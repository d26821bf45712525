/*
 * Lays key-value entries out in a grid of reused lines, each a C++ item whose texts, icon and
 * hairline come from small QML parts built from strings. DeskKvLines::sync() sizes the pool,
 * places each line and hands it its entry; DeskKvLine::show() then builds or keeps a body, writes
 * the entry into it and styles it. Layout setters lead to sync(), while look setters only restyle
 * the lines already made. A part is begun, given its properties and only then completed.
 */
#include "features/stock_detail/deskkvlines.h"

#include "kits/desk/deskcellpart.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/deskrowmember.h"
#include "kits/desk/desktext.h"
#include "kits/desk/desktextpart.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>

namespace tessaron {

namespace {

enum class KvPart { Plain, WithIcon, Watch };

// A line's label, value and hairline, with the icon or without, and the
// pointer watch of a line with a tooltip: one component of each per
// engine, laid out by their anchors as the QML line laid out its own.
QQmlComponent *kvPartOf(QQmlEngine *engine, KvPart kind)
{
    // %1 is the id the label ends at: the value in a plain line, the icon in a line with one. The
    // order of the children in these sources matters, because build() picks them out by index.
    static const char *const label = "    Text { objectName: \"deskKvLabel\"; anchors.left: parent.left\n"
                                     "           anchors.right: %1.left; anchors.rightMargin: 8\n"
                                     "           anchors.verticalCenter: parent.verticalCenter\n"
                                     "           elide: Text.ElideRight; maximumLineCount: 1 }\n";
    static const char *const rest = "    Text { id: value; objectName: \"deskKvValue\"; anchors.right: parent.right\n"
                                    "           anchors.verticalCenter: parent.verticalCenter; maximumLineCount: 1 }\n"
                                    "    Rectangle { objectName: \"deskKvHairline\"; anchors.bottom: parent.bottom\n"
                                    "                width: parent.width; height: 1 }\n"
                                    "}";
    QString name;
    QByteArray data;
    if (kind == KvPart::Plain) {
        name = QStringLiteral("DeskKvLinePart");
        data = "import QtQuick\nItem {\n" + QByteArray(label).replace("%1", "value") + rest;
    } else if (kind == KvPart::WithIcon) {
        name = QStringLiteral("DeskKvIconLinePart");
        data = "import QtQuick\nimport Tessaron.Core\nItem {\n" + QByteArray(label).replace("%1", "icon")
            + "    AppIcon { id: icon; objectName: \"deskKvIcon\"; anchors.right: value.left\n"
              "              anchors.rightMargin: 4; anchors.verticalCenter: parent.verticalCenter; size: 12 }\n"
            + rest;
    } else {
        name = QStringLiteral("DeskKvTooltipPart");
        data = "import QtQuick\nimport QtQuick.Controls\n"
               "Item { objectName: \"deskKvTooltip\"; property string tip; anchors.fill: parent\n"
               "    HoverHandler { id: hover }\n"
               "    ToolTip.text: tip; ToolTip.visible: hover.hovered }";
    }
    return deskCellPart(engine, name, data, QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/StockDetail/%1.qml").arg(name)),
        "a key-value line");
}

// Begun under `parent`, to be set and then completed, so that its texts
// are laid out once; none when the component does not load.
QQuickItem *begin(QQmlComponent *part, QQuickItem *parent)
{
    if (!part || !part->isReady())
        return nullptr;
    QObject *object = part->beginCreate(part->engine()->rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        return nullptr;
    }
    // setParent() ties the part's lifetime to the line; setParentItem() alone would only place it
    // in the scene.
    item->setParent(parent);
    item->setParentItem(parent);
    return item;
}

// A colour an entry names, or the palette's colour of a tone it names.
QColor entryColor(const QVariant &entry, const char *colour, const char *tone)
{
    // A valid colour wins over a tone. With neither, or with an unknown tone, the result is an
    // invalid colour, which restyle() takes as "use the default".
    const QVariant named = deskRowMember(entry, QString::fromLatin1(colour));
    if (named.isValid() && !named.isNull()) {
        const QColor c = named.value<QColor>();
        if (c.isValid())
            return c;
    }
    const QString t = deskRowMember(entry, QString::fromLatin1(tone)).toString();
    const DeskPalette &p = DeskPalette::of();
    return t == u"gain"   ? p.gain
        : t == u"loss"    ? p.loss
        : t == u"neutral" ? p.neutral
        : t == u"amber"   ? p.amber
                          : QColor();
}

} // namespace

DeskKvLine::DeskKvLine(DeskKvLines *lines, QQuickItem *parent) : QQuickItem(parent), m_lines(lines)
{
    setObjectName(QStringLiteral("deskKvCell"));
}

QString DeskKvLine::member(const char *name) const
{
    return deskRowMember(m_entry, QString::fromLatin1(name)).toString();
}

// A new body when there is none or the icon comes or goes: the part it was
// begun from, to complete once set; none for a body kept.
QQmlComponent *DeskKvLine::build(bool withIcon)
{
    // Whether m_icon is set tells which kind of body is in place, so an entry that keeps the
    // icon's presence only rewrites the texts.
    if (m_body && (m_icon != nullptr) == withIcon)
        return nullptr;
    delete m_body;
    // These all point into the body just deleted. If the new one fails, they stay null, and
    // show(), restyle() and geometryChange() test m_body before they touch a part.
    m_body = m_label = m_icon = m_value = m_hairline = nullptr;
    QQmlComponent *part = kvPartOf(qmlEngine(m_lines), withIcon ? KvPart::WithIcon : KvPart::Plain);
    QQuickItem *body = begin(part, this);
    if (!body)
        return nullptr;
    const QList<QQuickItem *> parts = body->childItems();
    // The parts are read by index below, so a body with another number of children is dropped.
    // completeCreate() comes first because the component can't begin another instance while one is
    // still open.
    if (parts.size() != (withIcon ? 4 : 3)) {
        part->completeCreate();
        delete body;
        return nullptr;
    }
    m_body = body;
    m_body->setSize(size());
    // Child order: label, icon if there is one, value, hairline.
    m_label = parts.at(0);
    m_icon = withIcon ? parts.at(1) : nullptr;
    m_value = parts.at(withIcon ? 2 : 1);
    m_hairline = parts.at(withIcon ? 3 : 2);
    return part;
}

void DeskKvLine::show(const QVariant &entry, bool hairline)
{
    // Set before anything else, since member() and restyle() read the entry from here.
    m_entry = entry;
    const bool shown = !entry.isNull() && entry.isValid();
    // A spare slot asks for the plain body, so it still has a hairline to show.
    QQmlComponent *begun = build(shown && !member("icon").isEmpty());
    m_tooltip = shown ? member("tooltip") : QString();
    if (m_body) {
        // Looked up once on the label and used for the value too, as both are Text items.
        const auto &p = DeskTextPart::propertiesFor(m_label);
        m_label->setVisible(shown);
        m_value->setVisible(shown);
        p.text.write(m_label, shown ? member("label") : QString());
        p.text.write(m_value, shown ? member("value") : QString());
        if (m_icon)
            m_icon->setProperty("name", member("icon"));
        m_hairline->setVisible(hairline);
        restyle();
    }
    // Only a body begun in this call is completed; one that was kept had that done by the show()
    // that built it.
    if (begun)
        begun->completeCreate();
    // The pointer watch is a child of the line, not of the body, so it survives a change of body.
    showTooltip();
    Q_EMIT entryChanged();
}

// Runs for each new entry and again on each look change. The entry's colours are worked out afresh
// every time, so that its tones follow the current palette.
void DeskKvLine::restyle()
{
    if (!m_body || !m_lines)
        return;
    const auto &p = DeskTextPart::propertiesFor(m_label);
    p.setStyle(m_label, m_lines->labelStyle());
    const QColor valueColor = entryColor(m_entry, "valueColor", "tone");
    p.setStyle(m_value, valueColor.isValid() ? m_lines->valueStyle().color(valueColor) : m_lines->valueStyle());
    if (m_icon) {
        // An icon without a colour of its own is muted, while a value without one keeps the colour
        // of the value style.
        const QColor iconColor = entryColor(m_entry, "iconColor", "iconTone");
        m_icon->setProperty("color", iconColor.isValid() ? iconColor : DeskPalette::of().textMuted);
    }
    m_hairline->setProperty("color", m_lines->hairlineColor());
}

// Few lines have a tooltip: the others make no pointer watch for one.
void DeskKvLine::showTooltip()
{
    if (m_tooltip.isEmpty()) {
        delete m_watch;
        m_watch = nullptr;
        return;
    }
    if (m_watch) {
        m_watch->setProperty("tip", m_tooltip);
        return;
    }
    // The first tooltip of a line creates its watch; later ones only replace the tip, until an
    // empty tooltip deletes it.
    QQmlComponent *part = kvPartOf(qmlEngine(m_lines), KvPart::Watch);
    m_watch = begin(part, this);
    if (!m_watch)
        return;
    m_watch->setProperty("tip", m_tooltip);
    part->completeCreate();
}

void DeskKvLine::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // The body isn't anchored to the line, so each new size has to be passed on by hand. A body
    // built later takes the line's size in build().
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_body)
        m_body->setSize(newGeometry.size());
}

DeskKvLines::DeskKvLines(QQuickItem *parent) : QQuickItem(parent)
{
    // Connected in the constructor, so sync() runs before handlers connected later, and these find
    // the lines already in place. The setters therefore only need to emit.
    connect(this, &DeskKvLines::layoutChanged, this, &DeskKvLines::sync);
    connect(this, &DeskKvLines::lookChanged, this, [this] {
        for (DeskKvLine *line : m_made)
            line->restyle();
    });
}

void DeskKvLines::setEntries(const QVariantList &entries)
{
    // Unlike the other setters, this one doesn't compare: equal entries are shown again too.
    m_entries = entries;
    Q_EMIT layoutChanged();
}

void DeskKvLines::setColumnCount(int count)
{
    // At least one column, because sync() divides by the count.
    count = std::max(count, 1);
    if (m_columnCount == count)
        return;
    m_columnCount = count;
    Q_EMIT layoutChanged();
}

void DeskKvLines::setColumnWidth(qreal width)
{
    if (m_columnWidth == width)
        return;
    m_columnWidth = width;
    Q_EMIT layoutChanged();
}

void DeskKvLines::setRowHeight(qreal height)
{
    if (m_rowHeight == height)
        return;
    m_rowHeight = height;
    Q_EMIT layoutChanged();
}

void DeskKvLines::setGap(qreal gap)
{
    if (m_gap == gap)
        return;
    m_gap = gap;
    Q_EMIT layoutChanged();
}

void DeskKvLines::setLabelStyle(const AppTextStyle &style)
{
    if (m_labelStyle == style)
        return;
    m_labelStyle = style;
    Q_EMIT lookChanged();
}

void DeskKvLines::setValueStyle(const AppTextStyle &style)
{
    if (m_valueStyle == style)
        return;
    m_valueStyle = style;
    Q_EMIT lookChanged();
}

void DeskKvLines::setHairlineColor(const QColor &color)
{
    if (m_hairlineColor == color)
        return;
    m_hairlineColor = color;
    Q_EMIT lookChanged();
}

void DeskKvLines::componentComplete()
{
    // The base class must go first: sync() returns early until isComponentComplete() is true.
    // Properties set before that only store their values, and the call below lays them all out in
    // one go.
    QQuickItem::componentComplete();
    sync();
}

// Every slot of the rows the entries fill, the last row's spare ones too;
// kept lines take new entries in place.
void DeskKvLines::sync()
{
    // Lines are first made at their width, so that their texts are laid out once.
    if (!isComponentComplete() || (m_made.empty() && m_columnWidth <= 0))
        return;
    const int columns = m_columnCount;
    // Rounded up to whole rows: 5 entries in 2 columns give 3 rows and 6 slots, the sixth one
    // spare. No entries give no rows, and every line is deleted below.
    const int rows = int(std::ceil(double(m_entries.size()) / columns));
    const size_t count = size_t(rows) * size_t(columns);
    // Lines are taken off the end, so those that remain keep their slots.
    while (m_made.size() > count) {
        delete m_made.back();
        m_made.pop_back();
    }
    while (m_made.size() < count)
        m_made.push_back(new DeskKvLine(this, this));
    for (size_t i = 0; i < count; ++i) {
        // Slots fill a row before the next one starts. With 2 columns of width 180, a gap of 24
        // and a row height of 34, slot 3 is row 1, column 1, at x 204 and y 34.
        const int row = int(i) / columns;
        const int column = int(i) % columns;
        DeskKvLine *line = m_made[i];
        line->setPosition(QPointF(column * (m_columnWidth + m_gap), row * m_rowHeight));
        // Sized before show(), because a body built there starts at the line's size.
        line->setSize(QSizeF(m_columnWidth, m_rowHeight));
        // A spare slot gets an invalid entry, which hides its texts. The hairline depends on the
        // row alone, so spare slots would have one too if their row weren't the last.
        line->show(i < size_t(m_entries.size()) ? m_entries.at(int(i)) : QVariant(), row < rows - 1);
    }
}

} // namespace tessaron
