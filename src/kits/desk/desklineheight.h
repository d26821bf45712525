#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument> // a property type must be complete
#include <QtQml/qqmlregistration.h>

class QTextDocument;

namespace tessaron {

// Gives every line of a TextEdit a fixed height, as Text's lineHeight does
// for read-only text: DeskLineHeight { id: lines; document: edit.textDocument; height: 21.7 }.
// Lines typed or pasted later take the height of the line they start from;
// a text set from code replaces every line, so call lines.reapply() then.
class DeskLineHeight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY changed)
    // In pixels; 0 leaves the font's own line spacing.
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed)
public:
    explicit DeskLineHeight(QObject *parent = nullptr);

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    double height() const { return m_height; }
    void setHeight(double height);

    Q_INVOKABLE void reapply();
    // Sets the height on every block of the document, outside its undo
    // history (which a text set from code has emptied anyway).
    static void apply(QTextDocument &document, double height);

Q_SIGNALS:
    void changed();

private:
    QPointer<QQuickTextDocument> m_document;
    double m_height = 0;
    bool m_applying = false;
};

} // namespace tessaron
