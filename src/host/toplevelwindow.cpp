#include "host/toplevelwindow.h"

#ifndef Q_OS_WIN

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace tessaron {

namespace {

// Qt renders only windows that are shown. On X11 the content is shown fully
// transparent until ShowHostWindow makes it opaque. Wayland maps a window
// only with its first frame and offscreen windows are never seen, so there
// the content is simply shown (neither supports window opacity).
bool hiddenByOpacity()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The platform's quit key; a platform whose key scheme has none (offscreen
// reads the Windows scheme) takes Ctrl+Q, this desktop's convention.
bool isQuitKey(const QKeyEvent &key)
{
    if (!QKeySequence::keyBindings(QKeySequence::Quit).isEmpty())
        return key.matches(QKeySequence::Quit);
    return key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Q);
}

} // namespace

TopLevelWindow::TopLevelWindow() = default;

TopLevelWindow::~TopLevelWindow()
{
    TearDownWindow();
}

bool TopLevelWindow::Create(const QString &title, QPoint origin, QSize size)
{
    TearDownWindow();
    // The window decides when the program ends (EndAppOnClose), after its
    // own teardown, not Qt's last-window rule.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Qt places and sizes windows in logical pixels and scales them to the
    // screen itself, so the placement is taken as it is.
    m_title = title;
    m_geometry = QRect(origin, size);
    m_created = true;
    return OnCreate();
}

void TopLevelWindow::TearDownWindow()
{
    OnDestroy();
    if (m_content)
        m_content->removeEventFilter(this);
    m_content = nullptr;
    m_created = false;
}

bool TopLevelWindow::hasWindow() const
{
    return m_created;
}

QRect TopLevelWindow::ClientAreaRect() const
{
    if (!m_created)
        return {};
    qreal ratio = 1.0;
    if (m_content) {
        ratio = m_content->devicePixelRatio();
    } else if (QScreen *screen = QGuiApplication::screenAt(m_geometry.topLeft())) {
        ratio = screen->devicePixelRatio();
    } else if (QScreen *primary = QGuiApplication::primaryScreen()) {
        ratio = primary->devicePixelRatio();
    }
    const QSize logical = m_content ? m_content->size() : m_geometry.size();
    return QRect(0, 0, int(logical.width() * ratio), int(logical.height() * ratio));
}

void TopLevelWindow::AttachChildContent(QWindow *content)
{
    if (!m_created || !content)
        return;
    m_content = content;
    content->setTitle(m_title);
    content->setFramePosition(m_geometry.topLeft());
    content->resize(m_geometry.size());
    content->installEventFilter(this);
    if (hiddenByOpacity())
        content->setOpacity(0.0);
    content->show();
}

bool TopLevelWindow::ShowHostWindow()
{
    if (!m_content)
        return false;
    const bool wasVisible = m_content->isVisible() && m_content->opacity() > 0.0;
    if (hiddenByOpacity())
        m_content->setOpacity(1.0);
    m_content->showNormal();
    m_content->requestActivate();
    return wasVisible;
}

void TopLevelWindow::bringToFront()
{
    if (!m_content)
        return;
    if (m_content->windowStates() & Qt::WindowMinimized)
        m_content->setWindowStates(m_content->windowStates() & ~Qt::WindowMinimized);
    m_content->raise();
    m_content->requestActivate();
}

bool TopLevelWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The content cannot be released inside its own close handling; whether
    // the close was accepted is known once it is over.
    if (watched == m_content && event->type() == QEvent::Close)
        QMetaObject::invokeMethod(this, &TopLevelWindow::onContentClosed, Qt::QueuedConnection);
    // Quitting closes the window, so it ends as a click on its close button does.
    if (watched == m_content && event->type() == QEvent::KeyPress && isQuitKey(*static_cast<QKeyEvent *>(event))) {
        m_content->close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TopLevelWindow::onContentClosed()
{
    if (!m_created || (m_content && m_content->isVisible()))
        return;
    if (m_content)
        m_content->removeEventFilter(this);
    m_content = nullptr;
    m_created = false;
    OnDestroy();
    if (m_quitOnClose)
        QCoreApplication::quit();
}

} // namespace tessaron

#endif

#include "moc_toplevelwindow.cpp"
