/*
 * Encodes a text into a module matrix and paints it with round shapes. setText() encodes once and
 * keeps the matrix, so repaints for colour, padding or size reuse it. paint() draws the data
 * modules first and leaves out the finder areas, which it then draws as whole figures. A matrix of
 * size 0 stands for nothing to draw.
 */
#include "kits/interface/styledqrcode.h"

#include <QPainter>
#include <QQmlInfo>

#include <memory>
#include <stdexcept>

#include <qrencode.h>

namespace tessaron {

namespace {

constexpr int finderSize = 7;

} // namespace

bool QrMatrix::inFinder(int x, int y) const
{
    const bool left = x < finderSize;
    const bool top = y < finderSize;
    const bool right = x >= size - finderSize;
    const bool bottom = y >= size - finderSize;
    // The bottom right corner has no finder pattern. With 21 modules across, the right-hand one
    // starts at x = 14.
    return (left && top) || (right && top) || (left && bottom);
}

QrMatrix QrMatrix::encode(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // The library allocates the code, so its own free function is the deleter, also when an
    // exception leaves this function. Version 0 lets the library pick the size.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_L), &QRcode_free);
    if (!code)
        throw std::runtime_error("the text cannot be encoded as a QR code");
    QrMatrix matrix;
    matrix.size = code->width;
    matrix.dark.resize(size_t(code->width) * size_t(code->width));
    for (size_t i = 0; i < matrix.dark.size(); ++i)
        matrix.dark[i] = code->data[i] & 1; // the lowest bit is the module's colour
    return matrix;
}

StyledQrCode::StyledQrCode(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void StyledQrCode::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Cleared before encoding, so a text that fails shows plain white rather than the previous
    // text's code.
    m_matrix = {};
    if (!text.isEmpty()) {
        try {
            m_matrix = QrMatrix::encode(text);
        } catch (const std::exception &error) {
            // The failure ends here as a QML warning; the new text is still kept and signalled.
            qmlWarning(this) << error.what();
        }
    }
    emit textChanged();
    update();
}

void StyledQrCode::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void StyledQrCode::setPadding(double padding)
{
    if (qFuzzyCompare(padding, m_padding))
        return;
    m_padding = padding;
    emit paddingChanged();
    update();
}

void StyledQrCode::paint(QPainter *painter)
{
    painter->fillRect(boundingRect(), Qt::white);
    if (m_matrix.size == 0)
        return;
    const double side = std::min(width(), height()) - 2 * m_padding;
    const double module = side / m_matrix.size;
    // Centres the square in the padded area: 200 by 100 with padding 10 gives a side of 80 and an
    // origin of (60, 10).
    const QPointF origin(
        m_padding + (width() - 2 * m_padding - side) / 2, m_padding + (height() - 2 * m_padding - side) / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(m_color);
    painter->setPen(Qt::NoPen);

    // Data modules: dots with a gap between neighbours.
    const double dot = module * 0.42;
    // The dot radius of 0.42 modules leaves a gap of 0.16 between direct neighbours.
    for (int y = 0; y < m_matrix.size; ++y) {
        for (int x = 0; x < m_matrix.size; ++x) {
            if (m_matrix.at(x, y) && !m_matrix.inFinder(x, y))
                painter->drawEllipse(origin + QPointF((x + 0.5) * module, (y + 0.5) * module), dot, dot);
        }
    }

    // Finder patterns: a ring one module thick around a dot three modules wide.
    const int far = m_matrix.size - finderSize;
    for (const QPoint corner : {QPoint(0, 0), QPoint(far, 0), QPoint(0, far)}) {
        const QPointF centre = origin + QPointF((corner.x() + 3.5) * module, (corner.y() + 3.5) * module);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(m_color, module));
        // The pen straddles the radius, so the ring covers 2.5 to 3.5 modules from the centre and
        // ends at the pattern's 7-module edge. The inner dot reaches 1.5, which leaves one module
        // of white between them.
        painter->drawEllipse(centre, 3 * module, 3 * module);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_color);
        painter->drawEllipse(centre, 1.5 * module, 1.5 * module);
    }
}

} // namespace tessaron

#include "moc_styledqrcode.cpp"
