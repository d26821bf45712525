#include "kits/interface/featureexplainer.h"

#include "kits/interface/popuppresenter.h"

#include <QQmlEngine>

namespace tessaron {

FeatureExplainer::FeatureExplainer(QObject *parent) : QObject(parent) { }

QJSValue FeatureExplainer::show(QQuickItem *context, const QString &text)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return {};
    return presentSheet(*engine, context,
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Kit/qml/internal/FeatureExplainerSheet.qml")), "start", {text},
        u"FeatureExplainer.show");
}

} // namespace tessaron

#include "moc_featureexplainer.cpp"
