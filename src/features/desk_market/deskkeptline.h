#pragma once

#include <QFont>
#include <QString>

#include <memory>

class QPainter;
class QRectF;
class QTextLayout;

namespace tessaron {

// One line of text laid out once and drawn as QPainter::drawText(rect,
// flags, text) draws it (the same pixels), for alignment flags only: a
// canvas that draws the same texts every frame shapes each once, and again
// only when its text or font change.
class DeskKeptLine {
public:
    DeskKeptLine();
    ~DeskKeptLine();
    DeskKeptLine(DeskKeptLine &&) noexcept;
    DeskKeptLine &operator=(DeskKeptLine &&) noexcept;

    void draw(QPainter &painter, const QRectF &rect, int flags, const QString &text, const QFont &font);

private:
    void layOut(const QString &text, const QFont &font);

    QString m_text;
    QFont m_font;
    std::unique_ptr<QTextLayout> m_layout;
    double m_width = 0; // the widest the line draws
    double m_advance = 0;
    double m_height = 0;
};

} // namespace tessaron
