#pragma once

#include "features/stock_detail/fundamentals.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// One report's column of the desktop fundamentals grid: its label and, per
// figure row, the text and the change against the next older report ("" and
// "" without one; tone "gain", "loss" or "neutral").
struct DeskReportColumn {
    QString label;
    QStringList values;
    QStringList changes;
    QStringList tones;
    bool operator==(const DeskReportColumn &) const = default;
};

namespace deskfundamentals {
// The figure rows' labels, top to bottom.
QStringList rowLabels();
// The reports newest first (by submission date text, undated last), one
// column each.
QList<DeskReportColumn> columns(const QList<FundamentalReport> &reports, const QDateTime &now);
} // namespace deskfundamentals

// QML: DeskFundamentalsGrid { document: fundamentalsWatch.value } gives the
// view to show ("loading", "error", "empty" or "reports") and the columns as
// maps of label, values, changes and tones.
class DeskFundamentalsGrid : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(QStringList rowLabels READ rowLabels CONSTANT)
    Q_PROPERTY(QVariantList columns READ columns NOTIFY changed)
public:
    explicit DeskFundamentalsGrid(QObject *parent = nullptr);
    ~DeskFundamentalsGrid() override;

    QObject *document() const;
    void setDocument(QObject *document);
    const QString &view() const { return m_view; }
    QStringList rowLabels() const { return deskfundamentals::rowLabels(); }
    const QVariantList &columns() const { return m_columns; }

Q_SIGNALS:
    void documentChanged();
    void changed();

private:
    void rebuild();

    QPointer<FundamentalsDocument> m_document;
    QMetaObject::Connection m_link;
    QString m_view = QStringLiteral("loading");
    QVariantList m_columns;
};

} // namespace tessaron
