#pragma once

#include "core/state/gadgetlist.h"
#include "features/portfolio_v3/deskpv3book.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The rows of the desktop holdings table for one search: a live tick tells
// the view only the rows whose figures changed, so it keeps every row's
// delegate; the summary ({count, showFooter, title}) changes only when one
// of its values does, and the footer's figures are read as a row's cells.
class DeskPv3HoldingRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskPv3Book *book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // The panel's width: the columns that fit it, told only when they change.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QVariantList columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowModel CONSTANT)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY summaryChanged)
public:
    explicit DeskPv3HoldingRows(QObject *parent = nullptr);

    DeskPv3Book *book() const { return m_book; }
    void setBook(DeskPv3Book *book);
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    double width() const { return m_width; }
    void setWidth(double width);
    const QVariantList &columns() const { return m_columns; }
    GadgetListModel *rowModel() { return &m_rows; }
    const QList<DeskPv3Row> &rows() const { return m_rows.rows(); }
    const QVariantMap &summary() const { return m_summary; }
    // The row of the symbol in the current table; null without one.
    const DeskPv3Row *row(const QString &symbol) const;
    // The footer's cells by column key, as a row's.
    const QVariantMap &footer() const { return m_footer; }

Q_SIGNALS:
    void bookChanged();
    void queryChanged();
    void widthChanged();
    void columnsChanged();
    void summaryChanged();
    // After each rebuild: the rows' and the footer's cells may differ
    // (DeskPv3Cell reads them).
    void cellsChanged();

private:
    void rebuild();
    void fitColumns();

    QPointer<DeskPv3Book> m_book;
    QMetaObject::Connection m_connection;
    QString m_query;
    QVariantMap m_summary;
    QVariantMap m_footer;
    double m_width = 0;
    QVariantList m_columns;
    QHash<QString, DeskPv3Row> m_bySymbol;
    GadgetList<DeskPv3Row> m_rows {&DeskPv3Row::symbol};
};

} // namespace tessaron
