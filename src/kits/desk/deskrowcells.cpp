#include "kits/desk/deskrowcells.h"

#include "kits/desk/deskcellexchange.h"
#include "kits/desk/deskcellmaker.h"
#include "kits/desk/deskcolumn.h"
#include "kits/desk/deskrowmember.h"
#include "kits/desk/desksymbolcell.h"
#include "kits/desk/desktablerows.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QVariantMap>
#include <QtQuick/private/qquickaccessibleattached_p.h>

#include <algorithm>
#include <utility>

namespace tessaron {

namespace {

// The plain text of a column without its own cell, one component per engine.
class PlainCellMaker : public QQmlComponent {
public:
    explicit PlainCellMaker(QQmlEngine *engine)
        : QQmlComponent(
            engine, QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Desk/qml/internal/DeskPlainCell.qml")), engine)
    {
        setObjectName(QStringLiteral("deskPlainCellMaker"));
        if (isError())
            qWarning() << "a table's plain cell does not load:" << errorString();
    }

    static PlainCellMaker *of(QQmlEngine *engine)
    {
        if (!engine)
            return nullptr;
        auto *maker
            = engine->findChild<PlainCellMaker *>(QStringLiteral("deskPlainCellMaker"), Qt::FindDirectChildrenOnly);
        return maker ? maker : new PlainCellMaker(engine);
    }
};

bool noValue(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

// The cell made from `component` under `parent`, with its first properties
// set before it completes (as QML's createObject does).
QQuickItem *makeCell(QQmlComponent *component, QQuickItem *parent, const QVariantMap &properties)
{
    QQmlContext *context = component->creationContext();
    if (!context)
        context = component->engine() ? component->engine()->rootContext() : nullptr;
    if (!context)
        return nullptr;
    QObject *object = component->beginCreate(context);
    if (!object) {
        qmlWarning(parent) << "a table cell could not be made: " << component->errorString();
        return nullptr;
    }
    auto *item = qobject_cast<QQuickItem *>(object);
    object->setParent(parent);
    if (item)
        item->setParentItem(parent);
    component->setInitialProperties(object, properties);
    component->completeCreate();
    if (!item) {
        qmlWarning(parent) << "a table cell is no item";
        delete object;
    }
    return item;
}

} // namespace

DeskCellBox::DeskCellBox(DeskColumn *column, int position, QQuickItem *parent)
    : QQuickItem(parent), m_column(column), m_position(position)
{
}

// The cells go first, while their box still holds them: their bindings read it.
DeskCellBox::~DeskCellBox()
{
    if (m_custom)
        disconnect(m_custom, nullptr, this, nullptr);
    delete std::exchange(m_custom, nullptr);
    delete std::exchange(m_plain, nullptr);
}

QString DeskCellBox::roleText() const
{
    if (m_custom || parked() || !m_column || noValue(m_row))
        return {};
    const QVariant value = deskRowMember(m_row, m_column->role());
    if (noValue(value))
        return {};
    if (value.metaType() == QMetaType::fromType<QString>())
        return value.toString();
    QQmlEngine *engine = qmlEngine(parentItem());
    return engine ? engine->toScriptValue(value).toString() : value.toString();
}

bool DeskCellBox::numeric() const
{
    return m_column && m_column->isNumeric();
}

void DeskCellBox::setColumn(DeskColumn *column)
{
    if (m_column == column)
        return;
    m_column = column;
    Q_EMIT columnChanged();
    refit();
    if (m_plain && !m_custom)
        Q_EMIT roleTextChanged();
}

void DeskCellBox::setPosition(int position)
{
    if (m_position == position)
        return;
    const bool wasParked = parked();
    m_position = position;
    Q_EMIT positionChanged();
    if (m_built)
        place();
    if (wasParked && !parked() && m_stale) {
        m_stale = false;
        showRow();
    } else if (wasParked != parked() && m_plain && !m_custom) {
        Q_EMIT roleTextChanged();
    }
}

void DeskCellBox::setRow(const QVariant &row)
{
    m_row = row;
    if (m_waiting)
        return;
    auto *cells = static_cast<DeskRowCells *>(parentItem());
    DeskTableRows *rows = cells ? cells->rows() : nullptr;
    if (rows && rows->telling() && exchangeable() && !alikeInFields(m_cellRow, row)) {
        m_waiting = true;
        DeskCellExchange::of(rows)->wait(this);
        return;
    }
    followRow();
}

bool DeskCellBox::exchangeable() const
{
    if (!m_custom || parked() || !m_column || !m_column->namesRowFields())
        return false;
    const auto *maker = qobject_cast<const DeskCellMaker *>(m_column->cellMaker());
    return maker && maker->cellsMove();
}

bool DeskCellBox::alikeInFields(const QVariant &a, const QVariant &b) const
{
    return std::all_of(m_column->rowFields().cbegin(), m_column->rowFields().cend(),
        [&](const QString &field) { return deskRowMember(a, field) == deskRowMember(b, field); });
}

QVariantList DeskCellBox::fieldsOf(const QVariant &row) const
{
    QVariantList fields;
    if (!m_column)
        return fields;
    fields.reserve(m_column->rowFields().size());
    for (const QString &field : m_column->rowFields())
        fields.append(deskRowMember(row, field));
    return fields;
}

void DeskCellBox::followRow()
{
    const bool alike
        = m_custom && !parked() && m_column && m_column->namesRowFields() && alikeInFields(m_cellRow, m_row);
    if (alike)
        m_cellBehind = true;
    else if (parked())
        m_stale = true;
    else
        showRow();
}

void DeskCellBox::showRow()
{
    m_cellBehind = false;
    if (m_custom) {
        m_cellRow = m_row;
        m_custom->setProperty("row", m_row);
        Q_EMIT cellShown();
    } else if (m_plain) {
        Q_EMIT roleTextChanged();
    }
}

void DeskCellBox::dropCell()
{
    if (m_custom)
        disconnect(m_custom, nullptr, this, nullptr);
    m_custom = nullptr;
    Q_EMIT cellShown();
}

// Another box's cell of the same column, which shows `cellRow`, drawn here
// as it was there.
void DeskCellBox::holdCell(QQuickItem *cell, const QVariant &cellRow)
{
    m_custom = cell;
    m_cellRow = cellRow;
    cell->setParent(this);
    cell->setParentItem(this);
    watchCell();
    if (m_fills) {
        cell->setX(m_leadInset);
        cell->setWidth(m_innerWidth);
    }
    fit();
    centre();
    Q_EMIT customChanged();
}

void DeskCellBox::watchCell()
{
    connect(m_custom, &QQuickItem::heightChanged, this, &DeskCellBox::centre);
    if (!m_fills) {
        connect(m_custom, &QQuickItem::implicitWidthChanged, this, [this] {
            fit();
            centre();
        });
    }
}

void DeskCellBox::place()
{
    auto *cells = static_cast<DeskRowCells *>(parentItem());
    const QRectF box = cells && m_position >= 0 ? cells->boxAt(m_position) : QRectF();
    const qreal rowWidth = cells ? cells->width() : 0;
    setX(box.x());
    setWidth(box.width());
    setHeight(cells ? cells->height() : 0);
    const qreal lead = box.x() > 0.5 ? 6 : 0;
    const qreal trail = box.x() + box.width() < rowWidth - 0.5 ? 6 : 0;
    const qreal inner = std::max<qreal>(box.width() - lead - trail, 0);
    if (lead != m_leadInset || trail != m_trailInset || inner != m_innerWidth) {
        m_leadInset = lead;
        m_trailInset = trail;
        m_innerWidth = inner;
        Q_EMIT placed();
    }
    if (m_custom && m_fills) {
        m_custom->setX(m_leadInset);
        m_custom->setWidth(m_innerWidth);
    }
    fit();
    centre();
}

void DeskCellBox::start()
{
    place();
    build();
}

void DeskCellBox::refit()
{
    if (!m_built)
        return;
    QQmlComponent *cell = m_column ? m_column->cell() : nullptr;
    if (!m_custom && !cell)
        return;
    if (m_custom && cell && !m_customType.isEmpty() && m_column->cellType() == m_customType
        && m_custom->metaObject()->indexOfProperty("column") >= 0) {
        m_custom->setProperty("column", QVariant::fromValue(m_column.data()));
        // The new column may read fields the held row is behind in.
        if (m_cellBehind)
            showRow();
        fit(); // the new column may align the other way
    } else {
        build();
    }
}

void DeskCellBox::build()
{
    m_built = true;
    m_stale = false;
    m_cellBehind = false;
    if (m_custom) {
        disconnect(m_custom, nullptr, this, nullptr);
        // deleteLater() waits for the event loop; the next frame must not show it.
        m_custom->setVisible(false);
        m_custom->deleteLater();
        m_custom = nullptr;
    }
    QQmlComponent *cell = m_column ? m_column->cell() : nullptr;
    m_fills = cell && m_column->cellFills();
    if (const auto *maker = cell ? qobject_cast<const DeskCellMaker *>(m_column->cellMaker()) : nullptr) {
        m_custom = m_fills ? maker->make(m_column, this, m_row, m_leadInset, m_innerWidth)
                           : maker->make(m_column, this, m_row, 0, 0);
    } else if (cell) {
        QVariantMap properties {{QStringLiteral("row"), m_row}};
        // A filling cell is made at the box's inner width, so it is laid out
        // once, not first at no width and again when it is placed.
        if (m_fills) {
            properties.insert(QStringLiteral("x"), m_leadInset);
            properties.insert(QStringLiteral("width"), m_innerWidth);
        }
        m_custom = makeCell(cell, this, properties);
    }
    m_customType = m_custom ? m_column->cellType() : QString();
    m_cellRow = m_row;
    if (m_plain)
        m_plain->setVisible(!m_custom);
    if (!m_custom) {
        if (!m_plain) {
            if (auto *maker = PlainCellMaker::of(qmlEngine(parentItem())); maker && maker->isReady())
                m_plain = makeCell(maker, this, {{QStringLiteral("box"), QVariant::fromValue(this)}});
        }
        Q_EMIT customChanged();
        Q_EMIT roleTextChanged();
        return;
    }
    if (!m_customType.isEmpty() && m_custom->metaObject()->indexOfProperty("column") >= 0)
        m_custom->setProperty("column", QVariant::fromValue(m_column.data()));
    watchCell();
    fit();
    centre();
    Q_EMIT customChanged();
    if (m_plain)
        Q_EMIT roleTextChanged();
}

// A cell that does not fill is as wide as it needs, up to the inner width,
// at the left, or at the right for a numeric column.
void DeskCellBox::fit()
{
    if (!m_custom || m_fills)
        return;
    const qreal natural = m_custom->implicitWidth();
    m_custom->setWidth(std::min(natural > 0 ? natural : m_innerWidth, m_innerWidth));
    m_custom->setX(numeric() ? width() - m_trailInset - m_custom->width() : m_leadInset);
}

void DeskCellBox::centre()
{
    if (m_custom)
        m_custom->setY((height() - m_custom->height()) / 2);
}

DeskRowCells::DeskRowCells(QQuickItem *parent) : QQuickItem(parent) { }

DeskRowCells::~DeskRowCells()
{
    disconnect(m_columnsWatch);
}

void DeskRowCells::setRows(DeskTableRows *rows)
{
    if (m_rows == rows)
        return;
    disconnect(m_columnsWatch);
    m_rows = rows;
    if (rows)
        m_columnsWatch = connect(rows, &DeskTableRows::columnsChanged, this, &DeskRowCells::sync);
    Q_EMIT rowsChanged();
    sync();
}

void DeskRowCells::setBoxes(const QJSValue &boxes)
{
    m_boxes = boxes;
    Q_EMIT boxesChanged();
    if (!isComponentComplete() || !live())
        return;
    for (const Held &held : m_placed)
        held.box->place();
    for (const Held &held : m_spare)
        held.box->place();
}

namespace {

// The texts an item of a cell shows, depth first; a control (a star, a
// menu button) or a picture is no part of the cell's value.
void collectShownText(const QQuickItem *item, QStringList &out, std::vector<const QQuickItem *> &read)
{
    read.push_back(item);
    if (!item->isVisible())
        return;
    if (const auto *attached = QQuickAccessibleAttached::attachedProperties(item)) {
        if (attached->ignored())
            return;
        switch (attached->role()) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::Link:
        case QAccessible::PageTab:
        // A badge's initials repeat the symbol beside it.
        case QAccessible::Graphic: return;
        default: break;
        }
    }
    if (const auto *symbol = qobject_cast<const DeskSymbolCell *>(item)) {
        for (const QString &part : {symbol->symbol(), symbol->caption()}) {
            if (!part.isEmpty())
                out << part;
        }
        return;
    }
    const QVariant text = item->property("text");
    if (text.metaType() == QMetaType::fromType<QString>()) {
        if (!text.toString().isEmpty())
            out << text.toString();
        // A cell drawn in C++ tells the line it draws under its text (a
        // stock's company name).
        const QVariant caption = item->property("caption");
        if (caption.metaType() == QMetaType::fromType<QString>() && !caption.toString().isEmpty())
            out << caption.toString();
        return;
    }
    for (const QQuickItem *child : item->childItems())
        collectShownText(child, out, read);
}

} // namespace

QString DeskRowCells::spokenText() const
{
    std::vector<const Held *> shown;
    for (const Held &held : m_placed) {
        if (held.box->position() >= 0)
            shown.push_back(&held);
    }
    std::sort(shown.begin(), shown.end(),
        [](const Held *a, const Held *b) { return a->box->position() < b->box->position(); });
    QStringList parts;
    std::vector<const QQuickItem *> read;
    for (const Held *held : shown) {
        QStringList texts;
        if (const QQuickItem *cell = held->box->custom())
            collectShownText(cell, texts, read);
        else if (const QString text = held->box->roleText(); !text.isEmpty())
            texts << text;
        if (texts.isEmpty())
            continue;
        const QString value = texts.join(QLatin1Char(' '));
        const QString title = held->column ? held->column->label() : QString();
        parts << (title.isEmpty() ? value : title + QStringLiteral(": ") + value);
    }
    m_retellPending = false;
    watchTexts(read);
    return parts.join(QStringLiteral(", "));
}

// A cell's QML texts settle after it is made (a binding, a late answer) and
// change with ticks: the items read are watched, again only when they differ.
void DeskRowCells::watchTexts(const std::vector<const QQuickItem *> &read) const
{
    const bool same = read.size() == m_read.size()
        && std::equal(read.cbegin(), read.cend(), m_read.cbegin(),
            [](const QQuickItem *a, const QPointer<const QQuickItem> &b) { return a == b.data(); });
    if (same)
        return;
    for (const QMetaObject::Connection &watch : m_watches)
        disconnect(watch);
    m_watches.clear();
    m_read.assign(read.cbegin(), read.cend());
    static const int retellIndex = staticMetaObject.indexOfSlot("retell()");
    const QMetaMethod retellSlot = staticMetaObject.method(retellIndex);
    auto *self = const_cast<DeskRowCells *>(this);
    for (const QQuickItem *item : read) {
        m_watches.push_back(connect(item, &QQuickItem::visibleChanged, self, &DeskRowCells::retell));
        const QMetaObject *meta = item->metaObject();
        for (const char *name : {"text", "symbol", "caption"}) {
            const int index = meta->indexOfProperty(name);
            if (index >= 0 && meta->property(index).hasNotifySignal())
                m_watches.push_back(connect(item, meta->property(index).notifySignal(), self, retellSlot));
        }
    }
}

void DeskRowCells::retell()
{
    if (m_retellPending)
        return;
    m_retellPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_retellPending && live()) {
                m_retellPending = false;
                Q_EMIT shownChanged();
            }
        },
        Qt::QueuedConnection);
}

void DeskRowCells::setRow(const QVariant &row)
{
    m_row = row;
    Q_EMIT rowChanged();
    if (!live())
        return;
    m_settingRow = true;
    for (const Held &held : m_placed)
        held.box->setRow(row);
    for (const Held &held : m_spare)
        held.box->setRow(row);
    m_settingRow = false;
    Q_EMIT shownChanged();
}

void DeskRowCells::boxShown()
{
    if (!m_settingRow && live())
        Q_EMIT shownChanged();
}

// A row being torn down moves and hands its cells nothing: their scripts'
// context is gone.
bool DeskRowCells::live() const
{
    const QQmlContext *context = qmlContext(this);
    return context && context->isValid();
}

QRectF DeskRowCells::boxAt(int position) const
{
    if (position < 0 || !m_boxes.isArray())
        return {};
    static const QString x = QStringLiteral("x");
    static const QString width = QStringLiteral("width");
    const QJSValue box = m_boxes.property(quint32(position));
    if (!box.isObject())
        return {};
    return {box.property(x).toNumber(), 0, box.property(width).toNumber(), 0};
}

void DeskRowCells::componentComplete()
{
    QQuickItem::componentComplete();
    sync();
}

void DeskRowCells::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!isComponentComplete() || newGeometry.size() == oldGeometry.size() || !live())
        return;
    if (m_placed.empty() && m_spare.empty()) {
        sync();
        return;
    }
    for (const Held &held : m_placed)
        held.box->place();
    for (const Held &held : m_spare)
        held.box->place();
}

namespace {

// Boxes of one key pass between columns: a column's cell type, or the plain
// text; a column with a cell of no type has a box of its own.
QString keyOf(const DeskColumn *column)
{
    if (!column)
        return {};
    if (!column->cell())
        return QStringLiteral("text");
    return column->cellType().isEmpty() ? QString() : QStringLiteral("cell:") + column->cellType();
}

} // namespace

// The spare box of that column, else one of the same key, else a new one;
// `free` loses the box taken.
DeskCellBox *DeskRowCells::take(DeskColumn *column, int position, std::vector<Held> &free)
{
    auto at = std::find_if(free.begin(), free.end(), [column](const Held &h) { return h.column == column; });
    if (at == free.end() && column) {
        const QString key = keyOf(column);
        if (!key.isNull())
            at = std::find_if(
                free.begin(), free.end(), [&key](const Held &h) { return h.column && keyOf(h.column) == key; });
    }
    if (at == free.end()) {
        auto *box = new DeskCellBox(column, position, this);
        connect(box, &DeskCellBox::customChanged, this, &DeskRowCells::boxShown);
        connect(box, &DeskCellBox::roleTextChanged, this, &DeskRowCells::boxShown);
        connect(box, &DeskCellBox::cellShown, this, &DeskRowCells::boxShown);
        box->setRow(m_row);
        box->start();
        return box;
    }
    const Held taken = *at;
    free.erase(at);
    if (taken.column != column)
        taken.box->setColumn(column);
    return taken.box;
}

// The cells are first made once the row has its size (a row is laid out
// after its parts are complete), so that each is laid out once, at its width.
void DeskRowCells::sync()
{
    if (!isComponentComplete() || (m_placed.empty() && m_spare.empty() && (width() <= 0 || height() <= 0)))
        return;
    std::vector<DeskColumn *> wanted;
    if (m_rows) {
        const QList<DeskColumn *> &columns = m_rows->columns();
        wanted.assign(columns.cbegin(), columns.cend());
    }
    const size_t count = wanted.size();
    size_t kept = 0;
    while (kept < m_placed.size() && kept < count && m_placed[kept].column == wanted[kept])
        ++kept;
    // Positions past the kept ones go spare, then the rest is placed: the
    // shown columns keep their boxes wherever they move. The boxes are sorted
    // first and moved after, so one shown again is never hidden and narrowed
    // to nothing on the way.
    m_settingRow = true;
    std::vector<Held> free = m_spare;
    for (size_t i = m_placed.size(); i-- > kept;)
        free.push_back(m_placed[i]);
    std::vector<Held> placed(m_placed.begin(), m_placed.begin() + qsizetype(kept));
    for (size_t i = kept; i < count; ++i)
        placed.push_back({take(wanted[i], int(i), free), wanted[i]});
    for (const Held &held : free) {
        held.box->setPosition(-1);
        held.box->setVisible(false);
    }
    for (size_t i = kept; i < count; ++i) {
        placed[i].box->setPosition(int(i));
        placed[i].box->setVisible(true);
    }
    m_placed = std::move(placed);
    m_spare = std::move(free);
    m_settingRow = false;
    Q_EMIT shownChanged();
}

} // namespace tessaron

#include "moc_deskrowcells.cpp"
