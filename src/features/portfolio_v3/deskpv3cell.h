#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tessaron {

class DeskPv3HoldingRows;
class DeskTextPart;

// One figure cell of the holdings table, made in C++ and read from the rows:
// its text and, when it has one, a smaller second line below, right-aligned
// 14 px in from its right edge and centred in its height, in the colours of
// their tones. A tick rewrites a text or a colour only when it differs, with
// no script and no binding. A cell out of sight (`live` false) keeps what it
// shows until it is seen again. A footer cell (`footer` true) reads the
// table's totals.
class DeskPv3Cell : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("DeskPv3Cells makes the figure cells of a row.")
    // The row has a cell of the key.
    Q_PROPERTY(bool found READ found NOTIFY foundChanged)
    Q_PROPERTY(QString key READ key NOTIFY keyChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString tone READ tone NOTIFY toneChanged)
    Q_PROPERTY(QString sub READ sub NOTIFY subChanged)
    Q_PROPERTY(QString subTone READ subTone NOTIFY subToneChanged)
public:
    DeskPv3Cell(const QString &key, DeskTextPart *part, QQuickItem *parent);

    bool found() const { return m_found; }
    const QString &key() const { return m_key; }
    const QString &text() const { return m_text; }
    const QString &tone() const { return m_tone; }
    const QString &sub() const { return m_sub; }
    const QString &subTone() const { return m_subTone; }

    // Reads the cell of `key` from the row of `symbol` (or the footer) and
    // shows it.
    void read(const DeskPv3HoldingRows &rows, const QString &symbol, bool footer);
    void setKey(const QString &key);

Q_SIGNALS:
    void keyChanged();
    void foundChanged();
    void textChanged();
    void toneChanged();
    void subChanged();
    void subToneChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QQuickItem *makeText();
    void restyle();
    void place();

    // Gone with its engine, which a cell may outlive.
    QPointer<DeskTextPart> m_part;
    QString m_key;
    bool m_found = false;
    QString m_text;
    QString m_tone;
    QString m_sub;
    QString m_subTone;
    QQuickItem *m_line = nullptr;
    QQuickItem *m_subLine = nullptr;
};

// The figure cells of one holdings row (or of the footer), one per column of
// `columns` ({key, width}) side by side, made in C++: a row makes no script
// object for them. A tick reads them again while the row is `live`, and once
// before they were ever shown.
class DeskPv3Cells : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskPv3HoldingRows *rows READ rows WRITE setRows NOTIFY inputChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY inputChanged)
    Q_PROPERTY(QVariantList columns READ columns WRITE setColumns NOTIFY inputChanged)
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY inputChanged)
    Q_PROPERTY(bool footer READ footer WRITE setFooter NOTIFY inputChanged)
public:
    explicit DeskPv3Cells(QQuickItem *parent = nullptr);

    DeskPv3HoldingRows *rows() const { return m_rows; }
    void setRows(DeskPv3HoldingRows *rows);
    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    const QVariantList &columns() const { return m_columns; }
    void setColumns(const QVariantList &columns);
    bool live() const { return m_live; }
    void setLive(bool live);
    bool footer() const { return m_footer; }
    void setFooter(bool footer);

Q_SIGNALS:
    void inputChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void layout();
    void refresh();
    void read();

    QPointer<DeskPv3HoldingRows> m_rows;
    QMetaObject::Connection m_connection;
    QString m_symbol;
    QVariantList m_columns;
    bool m_live = true;
    bool m_footer = false;
    bool m_shown = false;
    std::vector<DeskPv3Cell *> m_cells;
};

} // namespace tessaron
