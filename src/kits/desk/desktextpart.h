#pragma once

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QQmlComponent>

class QQmlEngine;
class QQuickItem;

namespace tessaron {

class AppTextStyle;

// The handles of a Qt Quick Text's properties that cells made in C++ write
// without a binding; read once from the first Text made.
struct DeskTextProperties {
    bool ready = false;
    QMetaProperty text, font, color, elide, maximumLineCount, lineHeight, lineHeightMode, horizontalAlignment,
        verticalAlignment, textFormat;

    void read(const QMetaObject *meta)
    {
        const auto p = [meta](const char *name) { return meta->property(meta->indexOfProperty(name)); };
        text = p("text");
        font = p("font");
        color = p("color");
        elide = p("elide");
        maximumLineCount = p("maximumLineCount");
        lineHeight = p("lineHeight");
        lineHeightMode = p("lineHeightMode");
        horizontalAlignment = p("horizontalAlignment");
        verticalAlignment = p("verticalAlignment");
        textFormat = p("textFormat");
        ready = true;
    }
    // AppText's look on `text`: the style's font and colour, its line height
    // in the style's font pixels.
    void setStyle(QObject *text, const AppTextStyle &style) const;
};

// The plain Text that cells made in C++ show: one component per engine (a
// text is begun, set and completed at once, so one serves every cell) and
// the handles of the properties the cells write.
class DeskTextPart : public QObject {
public:
    static DeskTextPart *of(QQmlEngine *engine);
    // The engine's handles, read from `text` (any Text of the engine) when
    // no Text was begun yet; none (writing nothing) when its engine is gone.
    static const DeskTextProperties &propertiesFor(QQuickItem *text);

    // A Text begun (under `parent` when given), to be set and then
    // completed; none when the component does not load.
    QQuickItem *begin(QQuickItem *parent = nullptr);
    void complete() { m_component.completeCreate(); }

    DeskTextProperties properties;

private:
    explicit DeskTextPart(QQmlEngine *engine);
    QQmlComponent m_component;
};

} // namespace tessaron
