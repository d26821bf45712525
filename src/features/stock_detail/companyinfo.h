#pragma once

#include "core/state/gadgetlist.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class StockDetailDocument;
struct StockDetailGeneral;

// One label and value of the company's reference figures.
struct CompanyInfoRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
public:
    QString label;
    QString value;
    bool operator==(const CompanyInfoRow &) const = default;
};

namespace companyinfo {

// The rows of the present figures, in the order they are shown. The plain
// 52-week range and the averages are the quote's to show, not these rows'.
QList<CompanyInfoRow> rows(const StockDetailGeneral &general);

} // namespace companyinfo

// The "Company Info" block of one stock's detail document: QML sets
// `document` (a StockDetailDocumentWatch's value) and shows the rows while
// `shown`, that is once the document has arrived with any reference figure.
class CompanyInfoModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY rowsChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    explicit CompanyInfoModel(QObject *parent = nullptr);
    ~CompanyInfoModel() override;

    QObject *document() const;
    void setDocument(QObject *document);
    bool shown() const { return m_shown; }
    GadgetList<CompanyInfoRow> *rows() { return &m_rows; }

Q_SIGNALS:
    void documentChanged();
    void rowsChanged();

private:
    void rebuild();

    QPointer<StockDetailDocument> m_document;
    QMetaObject::Connection m_link;
    GadgetList<CompanyInfoRow> m_rows {&CompanyInfoRow::label};
    bool m_shown = false;
};

} // namespace tessaron
