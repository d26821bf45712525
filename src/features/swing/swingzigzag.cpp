#include "features/swing/swingzigzag.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QTransform>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// The columns [from, to) of device pixels.
struct Columns {
    int from = 0;
    int to = 0;
};

void clipToColumns(QPainter &painter, Columns columns, int height)
{
    // In device pixels: a clip set through a scaled world rounds its edges
    // on its own.
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform());
    painter.setClipRect(QRect(columns.from, 0, columns.to - columns.from, height), Qt::IntersectClip);
    painter.setWorldTransform(world);
}

} // namespace

void drawSwingZigzag(QPainter &painter, const QLineF *legs, int count)
{
    // Pixels here are the device's: the world is the device's own scale
    // (no ratio of the device between), drawn over as it is.
    const QTransform device = painter.deviceTransform();
    const QPaintDevice *target = painter.device();
    if (count < 2 || !target || device.type() > QTransform::TxScale || device != painter.worldTransform()
        || painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        painter.drawLines(legs, count);
        return;
    }
    // How far a leg's pixels reach past its ends: half the pen, the
    // antialiased pixel and one to spare.
    const double reach = painter.pen().widthF() * std::max(device.m11(), device.m22()) / 2 + 2;
    QVarLengthArray<QLineF, 64> placed;
    for (int i = 0; i < count; ++i)
        placed.append(device.map(legs[i]));
    // Each joint's columns; the legs must meet end to end, left to right,
    // and leave columns of their own between joints.
    QVarLengthArray<Columns, 64> joints;
    for (int i = 0; i < count; ++i) {
        const QLineF &leg = placed[i];
        if (!(leg.x1() < leg.x2()) || (i > 0 && legs[i].p1() != legs[i - 1].p2())) {
            painter.drawLines(legs, count);
            return;
        }
        if (i + 1 < count) {
            const Columns joint {int(std::floor(leg.x2() - reach)), int(std::ceil(leg.x2() + reach))};
            const int ownFrom = joints.isEmpty() ? int(std::floor(leg.x1() - reach)) : joints.last().to;
            if (joint.from <= ownFrom) {
                painter.drawLines(legs, count);
                return;
            }
            joints.append(joint);
        }
    }

    const int height = target->height();
    for (int i = 0; i < count; ++i) {
        const int from = i == 0 ? 0 : joints[i - 1].to;
        const int to = i + 1 == count ? target->width() : joints[i].from;
        painter.save();
        clipToColumns(painter, {from, to}, height);
        painter.drawLine(legs[i]);
        painter.restore();
    }

    // A joint's two legs into an image of its columns and of the rows they
    // cross there, laid over at its place: blending onto a clear image and
    // then onto the target gives the pixels of blending onto the target.
    const QRect clip = painter.hasClipping() ? device.mapRect(painter.clipBoundingRect()).toAlignedRect()
                                             : QRect(0, 0, target->width(), target->height());
    for (int j = 0; j < joints.size(); ++j) {
        const Columns columns = joints[j];
        const QLineF &in = placed[j];
        const QLineF &out = placed[j + 1];
        const auto yAt = [](const QLineF &leg, double x) {
            const double t = std::clamp((x - leg.x1()) / (leg.x2() - leg.x1()), 0.0, 1.0);
            return leg.y1() + (leg.y2() - leg.y1()) * t;
        };
        // The rows the legs cross in these columns and a pen's reach
        // either side of them: a steep leg's pen spans many rows in one.
        const double left = columns.from - reach;
        const double right = columns.to + reach;
        const double top = std::min({yAt(in, left), yAt(in, right), yAt(out, left), yAt(out, right), in.y2()}) - reach;
        const double bottom
            = std::max({yAt(in, left), yAt(in, right), yAt(out, left), yAt(out, right), in.y2()}) + reach;
        const QRect area
            = QRect(QPoint(columns.from, int(std::floor(top))), QPoint(columns.to - 1, int(std::ceil(bottom))))
                  .intersected(clip);
        if (area.isEmpty())
            continue;
        QImage part(area.size(), QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::transparent);
        {
            QPainter partPainter(&part);
            partPainter.setRenderHint(QPainter::Antialiasing);
            partPainter.setWorldTransform(device * QTransform::fromTranslate(-area.left(), -area.top()));
            partPainter.setPen(painter.pen());
            partPainter.drawLines(legs + j, 2);
        }
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.drawImage(area.topLeft(), part);
        painter.restore();
    }
}

} // namespace tessaron
