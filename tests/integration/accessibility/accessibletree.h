#pragma once

#include <QStringList>

class QQuickItem;

namespace tessaron::test {

// The items under root that a user can reach or click but assistive
// technology cannot tell apart: shown and enabled, focusable by Tab or
// taking clicks (a MouseArea with buttons, an enabled TapHandler, an item
// of ours that takes presses), yet
// without an accessible role, or with one and no name. A click target speaks
// through its nearest ancestor with a role (a row's surface for its
// MouseArea); an item marked Accessible.ignored, or under one, is left out.
// One line per item: its QML type and object name, the file it is declared
// in and the path of named items above it.
QStringList unnamedControls(QQuickItem &root);

// The focus stops under root whose platform interface, what a reader hears,
// reports another role, or another checked state, than their Accessible
// properties set. One line per item, as above.
QStringList misreportedControls(QQuickItem &root);

// The shown focus stops under root named by a count ("List of 5 options",
// "Table of 8 rows") where a reader wants the heading they sit under. One
// line per item, as above.
QStringList countNamedControls(QQuickItem &root);

// The shown table rows under root (items with the Row role) whose name
// leaves out a text one of their cells shows, or says it otherwise (a raw
// number where the cell shows it rounded). Texts of controls in a row and of
// items marked Accessible.ignored are no part of it. One line per row, with
// the texts missing.
QStringList misheardRows(QQuickItem &root);

// The shown scroll bars under root that a reader hears unnamed or as a
// focus stop (a scroll bar is no Tab stop). One line per item, as above.
QStringList misheardScrollBars(QQuickItem &root);

} // namespace tessaron::test
