#include "kits/frame/deskpagefocus.h"

#include "kits/desk/deskkeyboard.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdlib>

namespace tessaron {

namespace {

bool inPopup(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

// The page's Tab stops in order, from the first, while fn returns false;
// the stop it stopped at.
template <typename Fn> QQuickItem *walkStops(QQuickItem *page, Fn fn)
{
    constexpr int MostStops = 2000;
    QQuickItem *at = page->nextItemInFocusChain(true);
    for (int i = 0; at && page->isAncestorOf(at) && i < MostStops; ++i) {
        if (fn(at, i))
            return at;
        at = at->nextItemInFocusChain(true);
    }
    return nullptr;
}

} // namespace

DeskPageFocus::DeskPageFocus(QObject *parent) : QObject(parent)
{
    // Made now, so that it has read the input before the first page shows.
    DeskKeyboard::instance();
}

DeskPageFocus::~DeskPageFocus() = default;

void DeskPageFocus::setPage(QQuickItem *page)
{
    if (m_page == page)
        return;
    disconnect(m_pageWindow);
    // The page left: where its control stands among its stops.
    if (m_page) {
        const auto left
            = std::ranges::find_if(m_lastFocus, [this](const LastFocus &entry) { return entry.page == m_page; });
        if (left != m_lastFocus.end() && left->item) {
            left->stop = -1;
            walkStops(m_page, [&](QQuickItem *at, int index) {
                if (at != left->item)
                    return false;
                left->stop = index;
                return true;
            });
        }
    }
    m_page = page;
    if (m_page)
        m_pageWindow = connect(m_page, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
            setWindow(window);
            if (m_armed)
                attempt();
        });
    setWindow(m_page ? m_page->window() : nullptr);
    Q_EMIT pageChanged();
    arm();
}

void DeskPageFocus::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    if (m_active)
        arm();
    else
        disarm();
}

void DeskPageFocus::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    disconnect(m_frames);
    disconnect(m_focusMoves);
    m_window = window;
    if (!m_window)
        return;
    m_focusMoves = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &DeskPageFocus::focusMoved);
    // The page's controls come with its frames: each one may bring the first.
    m_frames = connect(m_window, &QQuickWindow::frameSwapped, this, [this] {
        if (m_armed)
            attempt();
    });
}

void DeskPageFocus::focusMoved()
{
    std::erase_if(m_lastFocus, [](const LastFocus &entry) { return !entry.page; });
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    if (!item || !m_page || !m_page->isAncestorOf(item) || !item->activeFocusOnTab())
        return;
    const auto it = std::ranges::find_if(m_lastFocus, [this](const LastFocus &entry) { return entry.page == m_page; });
    if (it != m_lastFocus.end())
        *it = {m_page, item, -1, item->objectName()};
    else
        m_lastFocus.push_back({m_page, item, -1, item->objectName()});
}

bool DeskPageFocus::waitsForNamed(const QQuickItem *page) const
{
    const auto it = std::ranges::find_if(m_lastFocus, [page](const LastFocus &entry) { return entry.page == page; });
    return it != m_lastFocus.end() && !it->name.isEmpty() && m_since.elapsed() < NamedPatienceMs;
}

QQuickItem *DeskPageFocus::lastFocusOf(QQuickItem *page) const
{
    const auto it = std::ranges::find_if(m_lastFocus, [page](const LastFocus &entry) { return entry.page == page; });
    if (it == m_lastFocus.end())
        return nullptr;
    QQuickItem *item = it->item;
    if (item && item->isVisible() && item->isEnabled() && page->isAncestorOf(item))
        return item;
    // Made again since (a delegate of a model that changed): the stop of
    // that name nearest its place (rows may share one), which may take a few
    // frames to come back, else the one in its place.
    if (!it->name.isEmpty()) {
        QQuickItem *named = nullptr;
        int nearest = 0;
        walkStops(page, [&](QQuickItem *at, int index) {
            const int distance = std::abs(index - it->stop);
            if (at->objectName() == it->name && (!named || distance < nearest)) {
                named = at;
                nearest = distance;
            }
            return false;
        });
        if (named)
            return named;
        if (m_since.elapsed() < NamedPatienceMs)
            return nullptr;
    }
    if (it->stop < 0)
        return nullptr;
    const int stop = it->stop;
    return walkStops(page, [stop](QQuickItem *, int index) { return index == stop; });
}

void DeskPageFocus::arm()
{
    if (!m_active || !m_page) {
        disarm();
        return;
    }
    m_armed = true;
    m_holder = m_window ? m_window->activeFocusItem() : nullptr;
    m_since.start();
    attempt();
}

void DeskPageFocus::disarm()
{
    m_armed = false;
    m_holder = nullptr;
}

void DeskPageFocus::attempt()
{
    if (!m_armed || !m_page || !m_window)
        return;
    if (m_since.elapsed() > PatienceMs) {
        disarm();
        return;
    }
    // A pop-up (the palette that chose the page) lets go first.
    const QQuickItem *now = m_window->activeFocusItem();
    if (inPopup(now))
        return;
    // The page chose a control itself, or the user took the focus to another
    // one since the page opened.
    if (now && now != m_holder && now->activeFocusOnTab()) {
        disarm();
        return;
    }
    if (!m_page->isVisible())
        return;
    // The control left on this page, else the first past the page's own
    // scopes (a loader, a focus scope), which hold the focus for no control.
    QQuickItem *first = lastFocusOf(m_page);
    if (!first && waitsForNamed(m_page))
        return;
    if (!first)
        first = m_page->nextItemInFocusChain(true);
    if (!first || !m_page->isAncestorOf(first))
        return;
    first->forceActiveFocus(Qt::FocusReason(DeskKeyboard::instance().focusReason(Qt::OtherFocusReason)));
    disarm();
}

} // namespace tessaron

#include "moc_deskpagefocus.cpp"
