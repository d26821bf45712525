#pragma once

#include "features/stock_detail/stockinforowmodel.h"
#include "market/models/stockmodel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class StockDetailDocument;
struct StockDetail;

namespace stockinfo {

// Ownership figures; a missing one is "—". Whole numbers round half away from zero.
QString shares(const std::optional<double> &value);
QString rupees(const std::optional<double> &value);
QString percent(const std::optional<double> &value);
// One side's share of a bar in thousandths, at least 1 so a zero still shows.
int barWeight(double part, double total);

} // namespace stockinfo

// The stock information tab's sections from the live quote and the detail
// document: the quote wins where both carry a figure, the document fills the
// gaps. Rows are lists of maps that QML lays out as tiles.
class StockInfoSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockModel stock READ stock WRITE setStock NOTIFY stockChanged)
    Q_PROPERTY(QObject *document READ documentObject WRITE setDocumentObject NOTIFY documentChanged)
    Q_PROPERTY(QString title READ title NOTIFY quoteChanged)
    // {label, kind: "sector" | "tradable" | "notTradable" | "web"}
    Q_PROPERTY(QVariantList chips READ chips NOTIFY quoteChanged)
    // {label, value, tone: -1 | 0 | 1 | null, shade: "tint" | "card" | "background", toned: bool}
    Q_PROPERTY(QVariantList todayRows READ todayRows NOTIFY quoteChanged)
    // {label, value}; shading by position.
    Q_PROPERTY(QVariantList financialRows READ financialRows NOTIFY quoteChanged)
    // "loading", "error", "empty" or "rows".
    Q_PROPERTY(QString ownershipView READ ownershipView NOTIFY documentStateChanged)
    // {label, value, locked}
    Q_PROPERTY(QVariantList ownershipRows READ ownershipRows NOTIFY documentStateChanged)
    // {publicWeight, promoterWeight, publicLabel, promoterLabel}, empty without a bar.
    Q_PROPERTY(QVariantMap ownershipBar READ ownershipBar NOTIFY documentStateChanged)
    // The same rows as models that change in place on a live tick.
    Q_PROPERTY(tessaron::StockInfoRowModel *todayModel READ todayModel CONSTANT)
    Q_PROPERTY(tessaron::StockInfoRowModel *financialModel READ financialModel CONSTANT)
    Q_PROPERTY(tessaron::StockInfoRowModel *ownershipModel READ ownershipModel CONSTANT)
public:
    explicit StockInfoSections(QObject *parent = nullptr);
    ~StockInfoSections() override;

    const StockModel &stock() const { return m_stock; }
    void setStock(const StockModel &stock);
    QObject *documentObject() const;
    void setDocumentObject(QObject *document);
    void setDocument(StockDetailDocument *document);

    const QString &title() const { return m_title; }
    const QVariantList &chips() const { return m_chips; }
    const QVariantList &todayRows() const { return m_today; }
    const QVariantList &financialRows() const { return m_financial; }
    const QString &ownershipView() const { return m_ownershipView; }
    const QVariantList &ownershipRows() const { return m_ownership; }
    const QVariantMap &ownershipBar() const { return m_bar; }
    StockInfoRowModel *todayModel() { return &m_todayModel; }
    StockInfoRowModel *financialModel() { return &m_financialModel; }
    StockInfoRowModel *ownershipModel() { return &m_ownershipModel; }

    // Builders over plain values, for the tests and the section above.
    static QString titleOf(const StockModel &stock);
    static QVariantList chipsOf(const StockModel &stock);
    static QVariantList todayRowsOf(const StockModel &stock, const StockDetail *document);
    static QVariantList financialRowsOf(const StockModel &stock, const StockDetail *document);
    static QVariantList ownershipRowsOf(const StockDetail *document);
    static QVariantMap ownershipBarOf(const StockDetail *document);

Q_SIGNALS:
    void stockChanged();
    void documentChanged();
    void quoteChanged();
    void documentStateChanged();

private:
    void rebuildQuote();
    void rebuildDocument();
    const StockDetail *detail() const;

    StockModel m_stock;
    QPointer<StockDetailDocument> m_document;
    QMetaObject::Connection m_documentLink;
    QString m_title;
    QVariantList m_chips;
    QVariantList m_today;
    QVariantList m_financial;
    QString m_ownershipView = QStringLiteral("loading");
    QVariantList m_ownership;
    QVariantMap m_bar;
    StockInfoRowModel m_todayModel;
    StockInfoRowModel m_financialModel;
    StockInfoRowModel m_ownershipModel;
};

} // namespace tessaron
