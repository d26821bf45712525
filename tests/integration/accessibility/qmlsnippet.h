#pragma once

#include <QQuickView>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace tessaron::test {

// A view of a few lines of QML, after "import QtQuick" and IMPORTS (import
// lines), written into DIR and loaded with the application's modules; null
// when the file can't be written. A load error fails the running test.
std::unique_ptr<QQuickView> qmlSnippetView(const QTemporaryDir &dir, const QString &imports, const QString &body);

} // namespace tessaron::test
