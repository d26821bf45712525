/*
 * Makes an image of a QML component by building it as a hidden item in the host's window. render
 * first polls until loading has ended and the height holds still, then asks for a grab and polls
 * for its result, sleeping on the given clock each time. Every failure is thrown as a
 * runtime_error. The renderer may be destroyed during these waits, so after the first one render
 * works only with locals and the clock, which must outlive it.
 */
#include "kits/interface/quickshareimagerenderer.h"

#include "core/base/clock.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QtMath>

#include <stdexcept>

namespace tessaron {

namespace {

using namespace std::chrono_literals;

// Settling is polled this often, for at most this long.
constexpr auto pollInterval = 20ms;
constexpr int settlePolls = 150; // 3 s
constexpr int grabPolls = 250; // 5 s

// Lets the event loop destroy the item later, not in the middle of whatever ended the coroutine.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};
using ItemHandle = std::unique_ptr<QQuickItem, DeleteLater>;

// Images still loading, or loaders still building, anywhere inside.
bool stillLoading(const QQuickItem *item)
{
    // The classes are matched by name and read through properties because both are private to Qt
    // Quick.
    const bool loads = item->inherits("QQuickImageBase") || item->inherits("QQuickLoader");
    // Image.Loading and Loader.Loading are both 2.
    if (loads && item->property("status").toInt() == 2)
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem *child) { return stillLoading(child); });
}

// Builds the item in two steps, so that its parent and width are in place before its creation
// completes. Throws when the component has errors or its root is not an item.
ItemHandle create(QQmlComponent &component, QQuickItem &host, double width)
{
    if (component.isError())
        throw std::runtime_error("the share card has errors: " + component.errorString().toStdString());
    // The context the component was declared in lets its bindings see the names around it; the
    // host's context stands in when there is none.
    QQmlContext *context = component.creationContext() ? component.creationContext() : qmlContext(&host);
    QObject *object = component.beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        throw std::runtime_error("the share card is not an item: " + component.errorString().toStdString());
    }
    ItemHandle handle(item);
    // Hidden in the window, so that it lives in the window's scene (fonts,
    // pixel density, the scene graph that grabs it) but never shows.
    item->setParentItem(host.window()->contentItem());
    // Set before completeCreate, so the first layout and the completion handlers already see the
    // final width.
    item->setVisible(false);
    item->setWidth(width);
    component.completeCreate();
    return handle;
}

} // namespace

QuickShareImageRenderer::QuickShareImageRenderer(QObject *parent) : QObject(parent) { }

// Tells a render that is still waiting to give up; it holds its own share of the flag, which
// therefore outlives this object.
QuickShareImageRenderer::~QuickShareImageRenderer()
{
    *m_alive = false;
}

QQmlComponent *QuickShareImageRenderer::content() const
{
    return m_content;
}

QQuickItem *QuickShareImageRenderer::host() const
{
    return m_host;
}

void QuickShareImageRenderer::setContent(QQmlComponent *content)
{
    if (content == m_content)
        return;
    m_content = content;
    emit changed();
}

void QuickShareImageRenderer::setHost(QQuickItem *host)
{
    if (host == m_host)
        return;
    m_host = host;
    emit changed();
}

QCoro::Task<QImage> QuickShareImageRenderer::render(Clock &clock)
{
    // A copy of the pointer, since the member itself is gone once the renderer is destroyed.
    const auto alive = m_alive;
    if (!m_content)
        throw std::runtime_error("the scope has no share card");
    if (!m_host || !m_host->window())
        throw std::runtime_error("the share card has no window to render in");
    QQuickWindow *window = m_host->window();
    const double width = m_captureWidth > 0 ? m_captureWidth : window->width();
    const double ratio = window->effectiveDevicePixelRatio();
    ItemHandle item = create(*m_content, *m_host, width);
    const QPointer<QQuickItem> rendered(item.get());

    // Layout happens at the window's next frames, images arrive when they do:
    // wait until nothing loads and the height has held for a frame.
    window->update();
    // No laid-out height equals -1, so the first poll cannot succeed and settling takes at least
    // two polls, 40 ms.
    double lastHeight = -1;
    // Running out of polls is not an error: the card is then grabbed as it stands.
    for (int poll = 0; poll < settlePolls; ++poll) {
        co_await clock.sleep(pollInterval);
        if (!*alive || !rendered)
            throw std::runtime_error("the share card went away while rendering");
        const double height = rendered->height();
        if (!stillLoading(rendered) && height == lastHeight)
            break;
        lastHeight = height;
        // An idle window draws no frames, and without one the pending layout would not move on.
        window->update();
    }
    if (rendered->height() <= 0)
        throw std::runtime_error("the share card has no height");

    // The grab is sized in device pixels and rounded up so no edge is lost: a card of 400 by 300.5
    // at ratio 2.5 gives 1000 by 752.
    const QSize pixels(qCeil(width * ratio), qCeil(rendered->height() * ratio));
    const QSharedPointer<QQuickItemGrabResult> grab = rendered->grabToImage(pixels);
    if (!grab)
        throw std::runtime_error("the share card could not be grabbed");
    bool ready = false;
    // The signal only raises a flag, which the loop polls so that a grab that never finishes still
    // ends in an error.
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, grab.data(), [&ready] { ready = true; });
    for (int poll = 0; poll < grabPolls && !ready; ++poll) {
        co_await clock.sleep(pollInterval);
        if (!*alive)
            throw std::runtime_error("the share card went away while rendering");
    }
    if (!ready)
        throw std::runtime_error("the share card was not rendered in time");
    QImage image = grab->image();
    if (image.isNull())
        throw std::runtime_error("the share card rendered no image");
    // With the ratio set, 1000 pixels at 2.5 count as 400 wide again when the image is drawn.
    image.setDevicePixelRatio(ratio);
    co_return image;
}

} // namespace tessaron

#include "moc_quickshareimagerenderer.cpp"
