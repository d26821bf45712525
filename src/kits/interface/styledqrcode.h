#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tessaron {

// The modules of a QR code (error correction L, the smallest version that
// holds the text), row by row; dark is true.
struct QrMatrix {
    int size = 0;
    std::vector<bool> dark;

    bool at(int x, int y) const { return dark[size_t(y * size + x)]; }
    // Inside one of the three 7 by 7 finder patterns.
    bool inFinder(int x, int y) const;

    // Throws when the text cannot be encoded (too long).
    static QrMatrix encode(const QString &text);
};

// A QR code of `text` on white: finder patterns drawn as rings around dots,
// data modules as separate dots, all in `color`; `padding` of white around.
class StyledQrCode : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double padding READ padding WRITE setPadding NOTIFY paddingChanged)
    // Modules across; 0 while the text is empty or cannot be encoded.
    Q_PROPERTY(int moduleCount READ moduleCount NOTIFY textChanged)
public:
    explicit StyledQrCode(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    double padding() const { return m_padding; }
    void setPadding(double padding);
    int moduleCount() const { return m_matrix.size; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void textChanged();
    void colorChanged();
    void paddingChanged();

private:
    QString m_text;
    QColor m_color = QColor::fromRgba(0xFF009E72);
    double m_padding = 0;
    QrMatrix m_matrix;
};

} // namespace tessaron
