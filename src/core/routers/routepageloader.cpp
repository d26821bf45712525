#include "core/routers/routepageloader.h"

#include "core/base/applogger.h"
#include "core/base/crashlog.h"

#include "core/routers/router.h"
#include "core/routers/routerwatch.h"
#include "core/routers/routinglog.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace tessaron {

namespace {

// A page deleted where it stands is taken out of its parent by its own
// destructor; hidden only by that parent (a page left behind), it is then
// shown, and assistive technology reads a control that is half destroyed.
// It leaves the scene hidden and whole, before its destructor runs.
void discard(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        item->setVisible(false);
        item->setParentItem(nullptr);
    }
    delete object;
}

} // namespace

RoutePageLoader::RoutePageLoader(QQuickItem *parent) : QQuickItem(parent)
{
    // The view hands the focus to the entry on push; a scope passes it on to
    // the control the page focused for itself (a form's first field).
    setFlag(ItemIsFocusScope);
}

RoutePageLoader::~RoutePageLoader()
{
    discard(m_item.data());
}

void RoutePageLoader::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    if (isComponentComplete())
        load();
}

void RoutePageLoader::setPageName(const QString &name)
{
    if (m_pageName == name)
        return;
    m_pageName = name;
    Q_EMIT pageNameChanged();
}

void RoutePageLoader::setPageArguments(const QVariantMap &arguments)
{
    if (m_pageArguments == arguments)
        return;
    m_pageArguments = arguments;
    Q_EMIT pageArgumentsChanged();
}

void RoutePageLoader::setPageProperties(const QVariantMap &properties)
{
    if (m_pageProperties == properties)
        return;
    m_pageProperties = properties;
    Q_EMIT pagePropertiesChanged();
}

void RoutePageLoader::setPageParent(QQuickItem *parent)
{
    if (m_pageParent == parent)
        return;
    disconnect(m_parentWidth);
    disconnect(m_parentHeight);
    m_pageParent = parent;
    if (parent) {
        m_parentWidth = connect(parent, &QQuickItem::widthChanged, this, &RoutePageLoader::fit);
        m_parentHeight = connect(parent, &QQuickItem::heightChanged, this, &RoutePageLoader::fit);
    }
    if (m_item)
        place(m_item);
    Q_EMIT pageParentChanged();
}

void RoutePageLoader::place(QQuickItem *page)
{
    page->setParentItem(m_pageParent ? m_pageParent.data() : this);
    fit();
}

void RoutePageLoader::fit()
{
    if (m_item)
        m_item->setSize(m_pageParent ? m_pageParent->size() : size());
}

void RoutePageLoader::componentComplete()
{
    QQuickItem::componentComplete();
    load();
}

void RoutePageLoader::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!m_pageParent)
        fit();
}

void RoutePageLoader::load()
{
    m_showingError = false;
    discard(m_item.data());
    m_component.reset();
    if (m_source.isEmpty()) {
        Q_EMIT itemChanged();
        return;
    }
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        qCWarning(lcRouting) << "A page loader outside a QML engine cannot show" << m_source;
        return;
    }
    m_component = std::make_unique<QQmlComponent>(engine, m_source, QQmlComponent::PreferSynchronous);
    if (m_component->isLoading())
        connect(m_component.get(), &QQmlComponent::statusChanged, this, &RoutePageLoader::create);
    else
        create();
}

void RoutePageLoader::showError(const QString &error)
{
    // The failed page alone is replaced; the rest of the application goes on.
    AppLogger::e(QStringLiteral("UI error"), m_source.toString() + QStringLiteral(": ") + error);
    CrashLog::record(QStringLiteral("UIError"), error);
    if (m_showingError)
        return;
    m_showingError = true;
    QQmlComponent fallback(qmlEngine(this), QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Routing/qml/CustomError.qml")));
    auto *item = qobject_cast<QQuickItem *>(fallback.create(qmlContext(this)));
    if (!item)
        return;
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(this);
    m_item = item;
    place(item);
    Q_EMIT itemChanged();
}

void RoutePageLoader::create()
{
    if (!m_component || m_component->isLoading())
        return;
    if (m_component->isError()) {
        showError(m_component->errorString());
        return;
    }

    // The page's own context names its router, so what the page makes pushes
    // on the view it sits in; it lives as long as the page.
    auto *context = new QQmlContext(qmlContext(this), this);
    AppRouterWatch::markContext(
        *context, qobject_cast<Router *>(m_pageProperties.value(QStringLiteral("router")).value<QObject *>()));
    QObject *object = m_component->beginCreate(context);
    if (!object) {
        delete context;
        showError(m_component->errorString());
        return;
    }
    context->setParent(object);
    // In its place before its bindings first run, as a Loader's item is: what
    // the page asks of its window (the desktop layout's answer) is right from
    // the start, so no body meant for the other layout is built and dropped.
    if (auto *item = qobject_cast<QQuickItem *>(object))
        item->setParentItem(m_pageParent ? m_pageParent.data() : this);
    const QMetaObject *meta = object->metaObject();
    const auto declares = [meta](const QString &name) { return meta->indexOfProperty(name.toUtf8().constData()) >= 0; };
    QVariantMap initial;
    for (auto it = m_pageArguments.cbegin(); it != m_pageArguments.cend(); ++it) {
        if (!declares(it.key())) {
            qCWarning(lcRouting).noquote()
                << QStringLiteral("Page %1 has no property for its argument \"%2\"; the argument is not passed")
                       .arg(m_pageName.isEmpty() ? m_source.fileName() : m_pageName, it.key());
            continue;
        }
        initial.insert(it.key(), it.value());
    }
    for (auto it = m_pageProperties.cbegin(); it != m_pageProperties.cend(); ++it) {
        if (declares(it.key()))
            initial.insert(it.key(), it.value());
    }
    m_component->setInitialProperties(object, initial);
    m_component->completeCreate();
    if (m_component->isError()) {
        discard(object);
        showError(m_component->errorString());
        return;
    }

    auto *page = qobject_cast<QQuickItem *>(object);
    if (!page) {
        delete object;
        showError(QStringLiteral("the page is not an item"));
        return;
    }
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    page->setParent(this);
    m_item = page;
    place(page);
    Q_EMIT itemChanged();
}

} // namespace tessaron

#include "moc_routepageloader.cpp"
