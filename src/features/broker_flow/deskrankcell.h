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

class DeskRankCellMaker;

// One rank a DeskRankCellMaker made: its circle and number, following the
// row a reused table row hands it.
class DeskRankCell : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(int rank READ rank NOTIFY rowChanged)

public:
    DeskRankCell(const DeskRankCellMaker *maker, QQuickItem *dot, QQuickItem *number, QQuickItem *parent);

    const QVariant &row() const { return m_row; }
    void setRow(const QVariant &row);
    int rank() const { return m_rank; }
    // The maker's look on the circle and number.
    void restyle();

Q_SIGNALS:
    void rowChanged();

private:
    QPointer<const DeskRankCellMaker> m_maker;
    QQuickItem *m_dot = nullptr;
    QQuickItem *m_number = nullptr;
    QVariant m_row;
    int m_rank = 0;
};

// Makes a rank column's cells in C++, as DeskRankDot draws them: the row's
// `role` in a 22 px circle, the first three in `tint` on its faint tint, the
// rest in the style's colour on `fill`. The column still names a `cell`,
// which only a table without the maker would make.
//   DeskColumn { cell: dotCell
//                cellMaker: DeskRankCellMaker { role: "rank"; tint: DeskPalette.gain
//                    fill: DeskControls.neutralFill; style: DeskText.numberSmall.size(11).weight(700)
//                        .color(DeskPalette.textSecondary) } }
class DeskRankCellMaker : public DeskCellMaker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY lookChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY lookChanged)
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY lookChanged)
    Q_PROPERTY(tessaron::AppTextStyle style READ style WRITE setStyle NOTIFY lookChanged)

public:
    using DeskCellMaker::DeskCellMaker;

    const QString &role() const { return m_role; }
    void setRole(const QString &role);
    const QColor &tint() const { return m_tint; }
    void setTint(const QColor &tint);
    const QColor &fill() const { return m_fill; }
    void setFill(const QColor &fill);
    const AppTextStyle &style() const { return m_style; }
    void setStyle(const AppTextStyle &style);

    QQuickItem *make(DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const override;

Q_SIGNALS:
    // The cells made take the new look.
    void lookChanged();

private:
    QString m_role = QStringLiteral("rank");
    QColor m_tint;
    QColor m_fill;
    AppTextStyle m_style;
};

} // namespace tessaron
