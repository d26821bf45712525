#pragma once

#include "kits/desk/deskcellmaker.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

namespace tessaron {

class DeskSymbolCellMaker;

// One stock cell a DeskSymbolCellMaker made: the symbol's badge, the symbol
// and its caption under it, as DeskSymbolCell draws them, set from the row a
// reused table row hands it, without a binding.
class DeskSymbolCell : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY shownChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY shownChanged)

public:
    DeskSymbolCell(const DeskSymbolCellMaker *maker, QQuickItem *parent);

    const QVariant &row() const { return m_row; }
    void setRow(const QVariant &row);
    const QString &symbol() const { return m_symbol; }
    const QString &caption() const { return m_caption; }

    // Makes the drawing, once the cell has its first row.
    void start();

Q_SIGNALS:
    void rowChanged();
    void shownChanged();

private:
    void show(bool again);
    void restyle();

    QPointer<const DeskSymbolCellMaker> m_maker;
    // The engine's part; gone with its engine, which a cell may outlive.
    QPointer<QQmlComponent> m_part;
    QVariant m_row;
    QString m_symbol;
    QString m_caption;
    QQuickItem *m_drawing = nullptr;
    QQuickItem *m_badge = nullptr;
    QQuickItem *m_initials = nullptr;
    QQuickItem *m_texts = nullptr;
    QQuickItem *m_symbolText = nullptr;
    QQuickItem *m_captionText = nullptr;
};

// Makes a column's stock cells (DeskSymbolCell) in C++: the badge of the
// row's `symbolRole` at `badgeSize`, the symbol in the title style and, when
// `captionRole` names one and the row's text there is not blank, that caption
// `captionGap` below it, both cut with an ellipsis. No tooltip: a column that
// wants one keeps DeskSymbolCell.
//   DeskColumn { rowFields: ["symbol", "name"]; cell: symbolCell
//                cellMaker: DeskSymbolCellMaker { captionRole: "name"; badgeSize: 26 } }
class DeskSymbolCellMaker : public DeskCellMaker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbolRole READ symbolRole WRITE setSymbolRole NOTIFY lookChanged)
    Q_PROPERTY(QString captionRole READ captionRole WRITE setCaptionRole NOTIFY lookChanged)
    Q_PROPERTY(qreal badgeSize READ badgeSize WRITE setBadgeSize NOTIFY lookChanged)
    Q_PROPERTY(qreal captionGap READ captionGap WRITE setCaptionGap NOTIFY lookChanged)

public:
    using DeskCellMaker::DeskCellMaker;

    const QString &symbolRole() const { return m_symbolRole; }
    void setSymbolRole(const QString &role);
    const QString &captionRole() const { return m_captionRole; }
    void setCaptionRole(const QString &role);
    qreal badgeSize() const { return m_badgeSize; }
    void setBadgeSize(qreal size);
    qreal captionGap() const { return m_captionGap; }
    void setCaptionGap(qreal gap);

    QQuickItem *make(DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const override;
    bool cellsMove() const override { return true; }

Q_SIGNALS:
    // The cells made take the new look.
    void lookChanged();

private:
    QString m_symbolRole = QStringLiteral("symbol");
    QString m_captionRole;
    qreal m_badgeSize = 24;
    qreal m_captionGap = 1;
};

} // namespace tessaron
