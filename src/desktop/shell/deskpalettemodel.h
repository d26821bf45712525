#pragma once

#include "core/state/gadgetlistmodel.h"
#include "desktop/shell/deskpaletterows.h"
#include "features/scanner_kit/deskstockrows.h"
#include "market/models/stockmodel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The command palette's rows and keyboard for QML: set `query` from the
// search field and `stocks` to the list of securities; `move`, `enter` and
// a click's `choose` report the chosen row through `chosen` as a map with
// `kind` ("stock", "destination", "page", "tool" or "action") and `value`
// (symbol, destination id, location, tool title or action id).
class DeskPaletteModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(tessaron::GadgetListModel *stocks READ stocks WRITE setStocks NOTIFY stocksChanged)

public:
    enum Role : int {
        SectionRole = Qt::UserRole + 1,
        TitleRole,
        SubtitleRole,
        IconRole,
        TagRole,
        IsStockRole,
        SymbolRole,
        LtpRole,
        ChangePercentRole,
        SectionStartRole,
    };

    explicit DeskPaletteModel(QObject *parent = nullptr);
    ~DeskPaletteModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    int selected() const { return m_selected; }
    void setSelected(int selected);
    int count() const { return int(m_rows.size()); }
    GadgetListModel *stocks() const { return m_stockRows.model(); }
    void setStocks(GadgetListModel *stocks);
    // The tools catalogue (none until one is given); it outlives the model.
    void setTools(const DeskToolCatalogue &tools);
    // C++ users give the securities directly.
    void setStockList(QList<StockModel> stocks);

    const QList<DeskPaletteRow> &rows() const { return m_rows; }

    // Arrow keys: +1 or -1, wrapping.
    Q_INVOKABLE void move(int delta);
    // Enter: chooses the selected row; nothing without rows.
    Q_INVOKABLE void enter();
    Q_INVOKABLE void choose(int row);
    // The list offset that shows the selected row (see deskPaletteScrollFor).
    Q_INVOKABLE double scrollFor(double offset, double visibleHeight, double maxOffset) const;

Q_SIGNALS:
    void queryChanged();
    void selectedChanged();
    void countChanged();
    void stocksChanged();
    void chosen(const QVariantMap &choice);

private:
    void rebuild();

    QString m_query;
    int m_selected = 0;
    QList<StockModel> m_stocks;
    QList<DeskTool> m_tools;
    QList<DeskPaletteRow> m_rows;
    DeskStockRows m_stockRows {*this, [this](QList<StockModel> stocks) { setStockList(std::move(stocks)); }};
    const DeskToolCatalogue *m_catalogue;
};

} // namespace tessaron
