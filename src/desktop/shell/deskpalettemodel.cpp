/*
 * Serves the palette's rows to a QML list and keeps the selected row valid. The query, the
 * securities and the tool catalogue feed deskPaletteRows, and rebuild swaps in its result with a
 * model reset. Rows refer to m_stocks and m_tools by index, so a row list must be replaced
 * together with the lists it was built from. Price updates that leave the rows equal skip the
 * reset. A choice leaves through `chosen` as a map.
 */
#include "desktop/shell/deskpalettemodel.h"

#include "core/state/gadgetlist.h"

#include <utility>

namespace tessaron {

namespace {

// QML compares these strings, so they must stay in step with the kinds listed at the class. The
// switch has no default, which lets the compiler warn about a kind that is added but not handled.
const char *kindName(DeskPaletteChoice::Kind kind)
{
    switch (kind) {
    case DeskPaletteChoice::Kind::stock: return "stock";
    case DeskPaletteChoice::Kind::destination: return "destination";
    case DeskPaletteChoice::Kind::page: return "page";
    case DeskPaletteChoice::Kind::tool: return "tool";
    case DeskPaletteChoice::Kind::action: break;
    }
    return "action";
}

} // namespace

DeskPaletteModel::DeskPaletteModel(QObject *parent) : QAbstractListModel(parent), m_catalogue(&deskServiceTools())
{
    // Without a query the rows are the 16 destinations, 3 account pages and 2 actions, so a new
    // model already has 21 rows.
    rebuild();
}

DeskPaletteModel::~DeskPaletteModel() = default;

int DeskPaletteModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DeskPaletteModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DeskPaletteRow &row = m_rows.at(index.row());
    // Only stock rows carry an index of 0 or more. It is valid because the rows were built from
    // this same m_stocks.
    const StockModel *stock = row.choice.stockIndex >= 0 ? &m_stocks.at(row.choice.stockIndex) : nullptr;
    switch (role) {
    case SectionRole: return row.section;
    case TitleRole: return row.title;
    case SubtitleRole: return row.subtitle;
    case IconRole: return row.icon;
    case TagRole: return row.tag;
    case IsStockRole: return stock != nullptr;
    case SymbolRole: return stock ? stock->symbol : QString();
    case LtpRole: return stock ? stock->ltp : 0.0;
    case ChangePercentRole: return stock ? stock->changePercent : 0.0;
    // Rows of one section lie together, so a change from the row before marks the header. Testing
    // for row 0 first avoids reading row -1.
    case SectionStartRole: return index.row() == 0 || m_rows.at(index.row() - 1).section != row.section;
    default: return {};
    }
}

QHash<int, QByteArray> DeskPaletteModel::roleNames() const
{
    return {{SectionRole, "section"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}, {IconRole, "icon"},
        {TagRole, "tag"}, {IsStockRole, "isStock"}, {SymbolRole, "symbol"}, {LtpRole, "ltp"},
        {ChangePercentRole, "changePercent"}, {SectionStartRole, "sectionStart"}};
}

void DeskPaletteModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    // Typing starts again at the first row.
    m_selected = 0;
    // The search must run before rebuild, because the new rows store indexes into m_tools.
    m_tools = deskPaletteTools(*m_catalogue, m_query);
    rebuild();
    emit queryChanged();
    // rebuild finds the selection already at 0 and stays silent, so the signal is sent here, even
    // if it was 0 before.
    emit selectedChanged();
}

void DeskPaletteModel::setSelected(int selected)
{
    // Out-of-range values are pulled in rather than refused: 30 with 21 rows selects 20.
    selected = deskPaletteKeptSelection(selected, count());
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

void DeskPaletteModel::setStocks(GadgetListModel *stocks)
{
    if (m_stockRows.setModel(stocks))
        emit stocksChanged();
}

void DeskPaletteModel::setTools(const DeskToolCatalogue &tools)
{
    m_catalogue = &tools;
    m_tools = deskPaletteTools(*m_catalogue, m_query);
    rebuild();
}

void DeskPaletteModel::setStockList(QList<StockModel> stocks)
{
    // Live prices come every few seconds with the same securities: while the
    // rows stay the same, only the figures of the stocks shown are refreshed,
    // so the list keeps its delegates (a reset starts its view's animations).
    if (deskPaletteRows(stocks, m_query, m_tools) != m_rows) {
        m_stocks = std::move(stocks);
        rebuild();
        return;
    }
    const QList<StockModel> before = std::exchange(m_stocks, std::move(stocks));
    for (int row = 0; row < count(); ++row) {
        const int stock = m_rows.at(row).choice.stockIndex;
        if (stock < 0)
            continue;
        // Equal rows include equal stock indexes, so the index fits both the old and the new list
        // and means the same row in each.
        const StockModel &was = before.at(stock);
        const StockModel &now = m_stocks.at(stock);
        // Only rows whose figures differ are announced, and only with the two price roles, so the
        // view leaves the rest alone.
        if (was.ltp != now.ltp || was.changePercent != now.changePercent)
            emit dataChanged(index(row), index(row), {LtpRole, ChangePercentRole});
    }
}

void DeskPaletteModel::rebuild()
{
    // Taken before the reset so that countChanged is sent only when the number of rows really
    // differs.
    const int before = count();
    beginResetModel();
    m_rows = deskPaletteRows(m_stocks, m_query, m_tools);
    endResetModel();
    if (count() != before)
        emit countChanged();
    // Fewer rows may leave the selection past the end: row 20 becomes 4 when 5 rows remain. This
    // waits until the new rows are in place, so listeners see a valid row.
    const int kept = deskPaletteKeptSelection(m_selected, count());
    if (kept != m_selected) {
        m_selected = kept;
        emit selectedChanged();
    }
}

void DeskPaletteModel::move(int delta)
{
    setSelected(deskPaletteStep(m_selected, delta, count()));
}

void DeskPaletteModel::enter()
{
    if (!m_rows.isEmpty())
        choose(deskPaletteKeptSelection(m_selected, count()));
}

void DeskPaletteModel::choose(int row)
{
    if (row < 0 || row >= count())
        return;
    const DeskPaletteChoice &choice = m_rows.at(row).choice;
    QVariantMap map {
        {QStringLiteral("kind"), QString::fromLatin1(kindName(choice.kind))}, {QStringLiteral("value"), choice.value}};
    // A tool's value is only its title, so its services section is added as a number. toolIndex
    // points into the search results the rows were built from.
    if (choice.kind == DeskPaletteChoice::Kind::tool)
        map.insert(QStringLiteral("section"), int(m_tools.at(choice.toolIndex).section));
    // The map holds its own values, so a handler may change the query, and with it m_rows, without
    // disturbing the choice it received.
    emit chosen(map);
}

double DeskPaletteModel::scrollFor(double offset, double visibleHeight, double maxOffset) const
{
    return deskPaletteScrollFor(m_selected, offset, visibleHeight, maxOffset);
}

} // namespace tessaron

#include "moc_deskpalettemodel.cpp"
