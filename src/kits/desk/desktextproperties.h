#pragma once

#include <QMetaObject>
#include <QMetaProperty>

namespace tessaron {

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
};

} // namespace tessaron
