/*
 * Passes a feature's explanation, plus the fixed research disclaimer when asked for, to a QML
 * sheet and gives the caller back whatever the sheet presenter returns. The object holds no state
 * of its own; it only serves to find the engine that loads the sheet.
 */
#include "kits/interface/featureexplainer.h"

#include "kits/interface/popuppresenter.h"

#include <QQmlEngine>

namespace tessaron {

FeatureExplainer::FeatureExplainer(QObject *parent) : QObject(parent) { }

QString FeatureExplainer::disclaimer()
{
    return QStringLiteral(
        "The information provided in this section is for educational and informational purposes only. It does not "
        "constitute financial advice, investment recommendations, or an offer to buy or sell any securities.\n\n"
        "All analyses, stock picks, trade setups, and market insights shared here are based on technical and/or "
        "fundamental analysis and reflect the opinions of the research team at the time of publication. Market "
        "conditions can change rapidly, and past performance is not indicative of future results.\n\n"
        "Users are strongly encouraged to:\n"
        "- Conduct their own research before making any investment decisions\n"
        "- Consult with a qualified financial advisor\n"
        "- Consider their own risk tolerance and financial situation\n"
        "- Never invest more than they can afford to lose\n\n"
        "We do not guarantee the accuracy, completeness, or timeliness of any information provided. We shall not be "
        "held liable for any losses, damages, or expenses arising from the use of or reliance on this information.\n\n"
        "By using this feature, you acknowledge that you have read and understood this disclaimer and agree to its "
        "terms.");
}

QJSValue FeatureExplainer::show(QQuickItem *context, const QString &text, bool showDisclaimer)
{
    // qmlEngine only knows objects that belong to a QML engine, so an instance built in plain C++
    // gets null here. The caller then receives an undefined value at once and no sheet opens.
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return {};
    // The sheet is given two texts in either case; without the disclaimer the second is an empty
    // string.
    return presentSheet(*engine, context,
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Kit/qml/internal/FeatureExplainerSheet.qml")), "start",
        {text, showDisclaimer ? disclaimer() : QString()}, u"FeatureExplainer.show");
}

} // namespace tessaron

#include "moc_featureexplainer.cpp"
