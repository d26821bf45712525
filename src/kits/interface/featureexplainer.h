#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

// The "About This Feature" sheet a tool opens from its information button:
// its explanation under the heading, and "I Understand", which closes it.
// Only the explanation scrolls; the sheet is at most 72 % of the window high.
//   FeatureExplainer.show(page, "What this tool shows ...")
// The research lists add the research disclaimer under the explanation:
//   FeatureExplainer.show(page, "...", true)
// The promise settles (with undefined) once the sheet has closed.
class FeatureExplainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit FeatureExplainer(QObject *parent = nullptr);

    Q_INVOKABLE QJSValue show(QQuickItem *context, const QString &text, bool showDisclaimer = false);

    // The research disclaimer: five paragraphs, the third a list.
    static QString disclaimer();
};

} // namespace tessaron
