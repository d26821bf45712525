/*
 * Turns a request from QML into an open sheet and a JavaScript promise: the script engine creates
 * a host item under the context item, and its presentWith() receives the content. A missing
 * argument, a broken host component or a failed creation gives a promise already resolved to
 * undefined, so the caller can still chain then().
 */
#include "features/portfolio_kit/pv3sheets.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace tessaron {

Pv3Sheets::Pv3Sheets(QQmlEngine &engine, QObject *parent) : QObject(parent), m_engine(engine) { }

Pv3Sheets *Pv3Sheets::create(QQmlEngine *engine, QJSEngine *)
{
    return new Pv3Sheets(*engine);
}

QJSValue Pv3Sheets::showPv3Sheet(QQuickItem *context, QQmlComponent *content)
{
    // The host component is made on the first request and reused by later ones.
    if (!m_host)
        m_host = new QQmlComponent(&m_engine, QUrl(QString::fromLatin1(HostUrl)), this);
    QJSValue resolved = m_engine.evaluate(QStringLiteral("(function() { return Promise.resolve(undefined) })"));
    if (!context || !content || m_host->isError()) {
        if (m_host->isError())
            qWarning("Pv3Sheets: %s", qPrintable(m_host->errorString()));
        return resolved.call();
    }
    // Made as QML's createObject() makes it, so that closing destroys it.
    const QJSValue host = m_engine.toScriptValue(m_host.data());
    const QJSValue sheet = host.property(QStringLiteral("createObject"))
                               .callWithInstance(host, {m_engine.toScriptValue(static_cast<QObject *>(context))});
    if (!sheet.isQObject() || !sheet.toQObject())
        return resolved.call();
    return sheet.property(QStringLiteral("presentWith"))
        .callWithInstance(sheet, {m_engine.toScriptValue(static_cast<QObject *>(content))});
}

} // namespace tessaron

#include "moc_pv3sheets.cpp"
