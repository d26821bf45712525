/*
 * Applies one line height to all blocks of a text document, again whenever the document or the
 * height changes.
 */
#include "kits/desk/desklineheight.h"

#include <QQuickTextDocument>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace tessaron {

DeskLineHeight::DeskLineHeight(QObject *parent) : QObject(parent) { }

void DeskLineHeight::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    m_document = document;
    reapply();
    Q_EMIT changed();
}

void DeskLineHeight::setHeight(double height)
{
    if (qFuzzyCompare(m_height, height))
        return;
    m_height = height;
    reapply();
    Q_EMIT changed();
}

void DeskLineHeight::reapply()
{
    // The new format may announce a change of the text; that answer is not
    // another call.
    if (m_applying || !m_document || !m_document->textDocument())
        return;
    // Set around the call so that a reapply() triggered by the format change returns at once
    // instead of recursing.
    m_applying = true;
    apply(*m_document->textDocument(), m_height);
    m_applying = false;
}

void DeskLineHeight::apply(QTextDocument &document, double height)
{
    QTextBlockFormat format;
    if (height > 0)
        format.setLineHeight(height, QTextBlockFormat::FixedHeight);
    else
        format.setLineHeight(100, QTextBlockFormat::SingleHeight);
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    // Puts back the earlier setting, so a document that had undo off keeps it off.
    document.setUndoRedoEnabled(undo);
}

} // namespace tessaron

#include "moc_desklineheight.cpp"
