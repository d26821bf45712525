#pragma once

#include "kits/desk/deskcellmaker.h"

#include <QColor>
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

namespace tessaron {

class AppTextStyle;

// The cell of a DeskScanColumn for one row, made in C++: the column's
// drawing as plain Text and Rectangle items whose looks are set here, not
// bound in QML. A table makes a screenful of cells at once, and the QML
// cells' bindings and script were most of a scanner's first show. It draws
// the text kinds ("ltp", "number", "volume", "turnover", "text"), "change",
// "tag", "signal", "stock" (without a `trailing`) and "gap" as DeskScanCell
// draws them; the column keeps DeskScanCell for the others.
//   DeskScanCellItem { column: scanColumn; row: modelRow; width: 120 }
class DeskScanCellItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QObject *column READ column WRITE setColumn NOTIFY columnChanged)
    // What the cell shows: the column's value of the row, its text, and the
    // hover hint of a column with a tooltipOf.
    Q_PROPERTY(QVariant value READ value NOTIFY shownChanged)
    Q_PROPERTY(QString text READ text NOTIFY shownChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY shownChanged)
    // The line under the text: a stock's company name ("" for other kinds).
    Q_PROPERTY(QString caption READ caption NOTIFY shownChanged)
    // The drawing on show: "text" (one line, "-" for none), "change",
    // "tag", "stock" or "" (a gap, or no column yet).
    Q_PROPERTY(QString drawing READ drawing NOTIFY shownChanged)

public:
    explicit DeskScanCellItem(QQuickItem *parent = nullptr);
    ~DeskScanCellItem() override;

    const QVariant &row() const { return m_row; }
    void setRow(const QVariant &row);
    QObject *column() const { return m_column; }
    void setColumn(QObject *column);
    const QVariant &value() const { return m_value; }
    const QString &text() const { return m_text; }
    const QString &hint() const { return m_hint; }
    const QString &caption() const { return m_caption; }
    QString drawing() const;

    enum class Drawing { none, text, change, tag, stock };

    // What the column says, read once for all of its cells and again when
    // it changes.
    struct Look {
        QString kind;
        QString rowKey;
        bool numeric = false;
        bool small = false;
        QJSValue value, format, colorOf, iconOf, nameOf, tooltipOf;
    };

Q_SIGNALS:
    void rowChanged();
    void columnChanged();
    void shownChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private Q_SLOTS:
    void rereadColumn();

private:
    // The text parts: the plain line, the drawing's main text (the change,
    // the tag's label, the symbol), the company's name, an icon, the badge's
    // initials. Each kind keeps to its own, so no part carries another's look.
    enum Part { plainText, mainText, secondText, iconText, initialsText, partCount };

    void readColumn();
    void refresh();
    void layOut();
    void syncHint();
    QJSValue call(const QJSValue &function, const QJSValue &argument) const;
    QJSValue scriptRow() const;
    QVariant valueOfRow() const;
    QString textOfValue(const QVariant &value) const;
    QColor tint() const;
    // A part, made on first use; one just made takes its look before
    // finish() completes it, so that it is laid out once.
    QQuickItem *textPart(Part part);
    QQuickItem *rectPart(int index);
    void complete(Part part);
    void finish();
    void hideFrom(Drawing drawing);
    void hide(QQuickItem *part);
    void nameParts();
    static void name(QQuickItem *part, const char *objectName);
    void styleText(QQuickItem *item, const AppTextStyle &style, bool fontSizedLine);
    void drawText(const QColor &tint);
    void drawChange();
    void drawTag(const QColor &tint, const QString &icon);
    void drawIcon(const QString &glyph, const QColor &tone, QPointF at, QQuickItem *text);
    void drawStock();

    QVariant m_row;
    QPointer<QObject> m_column;
    Look m_look;
    QVariant m_value;
    QString m_text;
    QString m_hint;
    QString m_caption;
    Drawing m_drawing = Drawing::none;
    // The engine's parts; gone with its engine, which a cell may outlive.
    QPointer<QObject> m_parts;
    QQuickItem *m_texts[partCount] = {};
    QQuickItem *m_rects[2] = {};
    // The components completing the parts begun and not yet complete.
    QQmlComponent *m_makers[partCount + 2] = {};
    // Parts begun and not yet completed: texts, then boxes.
    int m_pending = 0;
    // Parts on show, by the same bits.
    int m_shown = 0;
    QQuickItem *m_hintWatcher = nullptr;
    QMetaObject::Connection m_columnWatch;
};

// Makes a DeskScanColumn's DeskScanCellItem cells in C++ for a table row,
// as its cell component would make them:
//   DeskScanColumn { cellMaker: DeskScanCellMaker {} }
class DeskScanCellMaker : public DeskCellMaker {
    Q_OBJECT
    QML_ELEMENT

public:
    using DeskCellMaker::DeskCellMaker;

    QQuickItem *make(DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const override;
};

} // namespace tessaron
