#pragma once

#include "core/theme/apptextstyle.h"
#include "kits/desk/deskcellmaker.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class DeskTextCellMaker;

// One cell a DeskTextCellMaker made: a plain Text filling it, as tall as
// the text's line, following the row a reused table row hands it.
class DeskTextCell : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    // The text on show.
    Q_PROPERTY(QString text READ text NOTIFY rowChanged)

public:
    DeskTextCell(const DeskTextCellMaker *maker, QQuickItem *text, QQuickItem *parent);

    const QVariant &row() const { return m_row; }
    void setRow(const QVariant &row);
    QString text() const;
    // The maker's style on the text.
    void restyle();

Q_SIGNALS:
    void rowChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void showRow();

    QPointer<const DeskTextCellMaker> m_maker;
    QQuickItem *m_text = nullptr;
    QVariant m_row;
};

// Makes a column's one-line text cells in C++: the row's `role` (a text it
// holds, already formatted, or with `format` a number: "price", "compact" or
// "signed", as DeskFormat writes them, "-" for none) in `style`, right-aligned,
// cut with an ellipsis (or as `elide` says), as DeskNum draws it, without a QML cell and its
// bindings for every row. The style names its colour; a placeholderColor, when
// set, colours the "-" of a row without the figure; toneBySign colours the
// text in the change tone of its figure's sign instead. The column fills its cells
// (cellFills) and still names a `cell`, which only a table without the maker
// would make.
//   DeskColumn { cellFills: true; cell: numCell
//                cellMaker: DeskTextCellMaker { role: "qtyText"; style: DeskText.number.color(tint) } }
class DeskTextCellMaker : public DeskCellMaker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY lookChanged)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY lookChanged)
    Q_PROPERTY(tessaron::AppTextStyle style READ style WRITE setStyle NOTIFY lookChanged)
    Q_PROPERTY(QColor placeholderColor READ placeholderColor WRITE setPlaceholderColor NOTIFY lookChanged)
    Q_PROPERTY(bool toneBySign READ toneBySign WRITE setToneBySign NOTIFY lookChanged)
    // Text's elide mode: Text.ElideNone lets a long figure overflow the box.
    Q_PROPERTY(int elide READ elide WRITE setElide NOTIFY lookChanged)

public:
    using DeskCellMaker::DeskCellMaker;

    const QString &role() const { return m_role; }
    void setRole(const QString &role);
    const QString &format() const { return m_format; }
    void setFormat(const QString &format);
    // The text a row shows.
    QString textOf(const QVariant &row) const;
    const AppTextStyle &style() const { return m_style; }
    void setStyle(const AppTextStyle &style);
    const QColor &placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const QColor &color);
    bool toneBySign() const { return m_toneBySign; }
    void setToneBySign(bool toneBySign);
    int elide() const { return m_elide; }
    void setElide(int elide);
    // The colour of a row's text: the style's, the placeholder's or its sign's.
    QColor colorOf(const QVariant &row, const QString &text) const;

    QQuickItem *make(DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const override;

Q_SIGNALS:
    // The cells made take the new look.
    void lookChanged();

private:
    QString m_role;
    QString m_format;
    AppTextStyle m_style;
    QColor m_placeholderColor;
    bool m_toneBySign = false;
    int m_elide = Qt::ElideRight;
};

} // namespace tessaron
