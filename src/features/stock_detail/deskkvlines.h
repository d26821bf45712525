#pragma once

#include "core/theme/apptextstyle.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQmlComponent;

namespace tessaron {

class DeskKvLines;

// One line of a key-value grid: the label takes the free width, then the
// entry's icon and its value; a hairline under it but in the last row. A
// slot past the last entry shows only its hairline.
class DeskKvLine : public QQuickItem {
    Q_OBJECT
    // One DeskKv entry (see DeskKeyValueGrid), or null.
    Q_PROPERTY(QVariant entry READ entry NOTIFY entryChanged)
    Q_PROPERTY(bool hasTooltip READ hasTooltip NOTIFY entryChanged)

public:
    DeskKvLine(DeskKvLines *lines, QQuickItem *parent);

    const QVariant &entry() const { return m_entry; }
    bool hasTooltip() const { return !m_tooltip.isEmpty(); }
    void show(const QVariant &entry, bool hairline);
    // The lines' look on the texts, the icon and the hairline.
    void restyle();

Q_SIGNALS:
    void entryChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QString member(const char *name) const;
    QQmlComponent *build(bool withIcon);
    void showTooltip();

    QPointer<DeskKvLines> m_lines;
    QQuickItem *m_body = nullptr;
    QQuickItem *m_label = nullptr;
    QQuickItem *m_icon = nullptr;
    QQuickItem *m_value = nullptr;
    QQuickItem *m_hairline = nullptr;
    QQuickItem *m_watch = nullptr;
    QVariant m_entry;
    QString m_tooltip;
};

// The lines of DeskKeyValueGrid, made in C++ without a delegate and its
// bindings for each: the entries read left to right, then top to bottom, in
// `columnCount` columns `columnWidth` wide with `gap` between them, each line
// `rowHeight` tall. A colour or tone of an entry ("gain", "loss", "neutral",
// "amber") tints its value or icon; only lines with a tooltip watch the
// pointer. The lines restyle whenever their styles change, as on a theme
// switch.
//   DeskKvLines { entries: grid.shownEntries; columnCount: 2; columnWidth: 180; rowHeight: 34; gap: 24
//                 labelStyle: DeskText.label; valueStyle: DeskText.number; hairlineColor: faint }
class DeskKvLines : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList entries READ entries WRITE setEntries NOTIFY layoutChanged)
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount NOTIFY layoutChanged)
    Q_PROPERTY(qreal columnWidth READ columnWidth WRITE setColumnWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal rowHeight READ rowHeight WRITE setRowHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY layoutChanged)
    Q_PROPERTY(tessaron::AppTextStyle labelStyle READ labelStyle WRITE setLabelStyle NOTIFY lookChanged)
    Q_PROPERTY(tessaron::AppTextStyle valueStyle READ valueStyle WRITE setValueStyle NOTIFY lookChanged)
    Q_PROPERTY(QColor hairlineColor READ hairlineColor WRITE setHairlineColor NOTIFY lookChanged)

public:
    explicit DeskKvLines(QQuickItem *parent = nullptr);

    const QVariantList &entries() const { return m_entries; }
    void setEntries(const QVariantList &entries);
    int columnCount() const { return m_columnCount; }
    void setColumnCount(int count);
    qreal columnWidth() const { return m_columnWidth; }
    void setColumnWidth(qreal width);
    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height);
    qreal gap() const { return m_gap; }
    void setGap(qreal gap);
    const AppTextStyle &labelStyle() const { return m_labelStyle; }
    void setLabelStyle(const AppTextStyle &style);
    const AppTextStyle &valueStyle() const { return m_valueStyle; }
    void setValueStyle(const AppTextStyle &style);
    const QColor &hairlineColor() const { return m_hairlineColor; }
    void setHairlineColor(const QColor &color);

Q_SIGNALS:
    void layoutChanged();
    void lookChanged();

protected:
    void componentComplete() override;

private:
    void sync();

    QVariantList m_entries;
    int m_columnCount = 1;
    qreal m_columnWidth = 0;
    qreal m_rowHeight = 34;
    qreal m_gap = 24;
    AppTextStyle m_labelStyle;
    AppTextStyle m_valueStyle;
    QColor m_hairlineColor;
    std::vector<DeskKvLine *> m_made;
};

} // namespace tessaron
