#include "kits/frame/deskmodalobserver.h"

#include "kits/desk/deskkeyboard.h"

#include <QKeyEvent>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

#include <algorithm>

namespace tessaron {

namespace {

// The overlay of Qt Quick Controls is a child of the window's content item;
// each open pop-up puts its item there (owned by the pop-up), preceded by its
// barrier when it has one.
QQuickItem *overlayOf(QQuickWindow *window)
{
    // A window being destroyed has let go of its content item already.
    if (!window || !window->contentItem())
        return nullptr;
    const QList<QQuickItem *> children = window->contentItem()->childItems();
    const auto it = std::ranges::find_if(children, [](QQuickItem *item) { return item->inherits("QQuickOverlay"); });
    return it == children.cend() ? nullptr : *it;
}

// The pop-up an overlay child belongs to, when it is one the shell dims its
// chrome for: a tool tip is a hint, not a pop-up, and the shell's own layer
// (the command palette, marked deskShellLayer) is the shell's business.
bool isPopupItem(const QQuickItem *item)
{
    return item && item->inherits("QQuickPopupItem");
}

QObject *popupOf(QQuickItem *item)
{
    if (!isPopupItem(item))
        return nullptr;
    QObject *popup = item->parent();
    if (!popup || popup->inherits("QQuickToolTip") || popup->property("deskShellLayer").toBool())
        return nullptr;
    return popup;
}

// Close policy flags of a pop-up that a click outside it answers.
constexpr int CloseOnPressOutside = 0x1;
constexpr int CloseOnReleaseOutside = 0x4;
constexpr int CloseOnEscape = 0x10;

template <typename List> bool holds(const List &list, QObject *popup)
{
    return std::ranges::find(list, popup) != list.end();
}

template <typename List> bool drop(List &list, QObject *popup)
{
    const auto it = std::ranges::find(list, popup);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace

DeskModalObserver::DeskModalObserver(QObject *parent) : QObject(parent)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // Made now, so that it has read the input before the first pop-up closes.
    DeskKeyboard::instance();
}

DeskModalObserver::~DeskModalObserver() = default;

void DeskModalObserver::watch(QQuickWindow *window)
{
    disconnect(m_contentHook);
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    // The overlay is made when the first pop-up or control asks for it, and
    // joins the content item while it is still being made (it is no overlay
    // yet then): look once the event loop turns.
    if (window) {
        window->installEventFilter(this);
        m_contentHook = connect(
            window->contentItem(), &QQuickItem::childrenChanged, this,
            [this, window = QPointer<QQuickWindow>(window)] {
                if (window)
                    follow(overlayOf(window), OpenPopups::Report);
            },
            Qt::QueuedConnection);
    }
    follow(overlayOf(window), OpenPopups::Ignore);
}

void DeskModalObserver::follow(QQuickItem *overlay, OpenPopups open)
{
    if (overlay == m_overlay)
        return;
    disconnect(m_overlayHook);
    m_overlay = overlay;
    if (!m_overlay)
        return;
    m_overlayHook = connect(m_overlay, &QQuickItem::childrenChanged, this, &DeskModalObserver::overlayChanged);
    if (open == OpenPopups::Report) {
        overlayChanged();
        return;
    }
    // Pop-ups open now are not reported (their closing neither); their next
    // opening is.
    for (QQuickItem *child : m_overlay->childItems()) {
        if (QObject *popup = popupOf(child); popup && !holds(m_known, popup))
            adopt(popup);
    }
}

void DeskModalObserver::overlayChanged()
{
    std::vector<QObject *> present;
    for (QQuickItem *child : m_overlay->childItems()) {
        if (QObject *popup = popupOf(child))
            present.push_back(popup);
    }
    // A closed pop-up whose item has left may open again.
    std::erase_if(m_closing, [&present](QObject *popup) { return !holds(present, popup); });
    for (QObject *popup : present) {
        if (!holds(m_known, popup)) {
            adopt(popup);
            opened(popup);
        }
    }
    // A barrier is added after its pop-up's item and then moved below it
    // (which the overlay does not signal): look once that is done.
    QMetaObject::invokeMethod(
        this, [this] { sync(false); }, Qt::QueuedConnection);
}

void DeskModalObserver::adopt(QObject *popup)
{
    m_known.emplace_back(popup);
    // The pop-up's class is the controls' own: its signals are reached by name.
    connect(popup, SIGNAL(aboutToShow()), this, SLOT(popupShowing()));
    connect(popup, SIGNAL(aboutToHide()), this, SLOT(popupHiding()));
    connect(popup, SIGNAL(closed()), this, SLOT(popupClosed()));
    connect(popup, &QObject::destroyed, this, [this, popup] {
        drop(m_known, popup);
        std::erase_if(m_openers, [popup](const Opener &entry) { return entry.popup == popup; });
        drop(m_closing, popup);
        if (drop(m_stack, popup))
            sync(true);
    });
}

void DeskModalObserver::popupShowing()
{
    opened(sender());
}

void DeskModalObserver::popupHiding()
{
    closed(sender());
}

void DeskModalObserver::setPage(QQuickItem *page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT pageChanged();
}

// Qt hands the focus of a closed pop-up to the window's content item, which
// leaves it nowhere in particular; the item that opened the pop-up takes it
// back, as long as it can still hold it, else the page's first control.
void DeskModalObserver::popupClosed()
{
    QObject *popup = sender();
    const auto it = std::ranges::find_if(m_openers, [popup](const Opener &entry) { return entry.popup == popup; });
    if (it == m_openers.end())
        return;
    const QPointer<QQuickItem> opener = it->item;
    // Closed from the keyboard (Escape, a button's Space), the focus handed
    // back is shown as a keyboard one, however the opener had it.
    const Qt::FocusReason reason = Qt::FocusReason(DeskKeyboard::instance().focusReason(it->reason));
    m_openers.erase(it);
    if (!m_window)
        return;
    const QQuickItem *now = m_window->activeFocusItem();
    if (now && now != m_window->contentItem())
        return;
    const auto holds = [this](const QQuickItem *item) {
        return item && item->window() == m_window && item != m_window->contentItem() && item->isVisible()
            && item->isEnabled();
    };
    // A pop-up that opened before the page placed the focus (an announcement
    // as the home shows) was opened from no control: the page's first one
    // takes the focus, not the window's first (the sidebar's).
    if (holds(opener) && opener->activeFocusOnTab()) {
        opener->forceActiveFocus(reason);
        return;
    }
    QQuickItem *first = m_page && m_page->isVisible() ? m_page->nextItemInFocusChain(true) : nullptr;
    if (first && m_page->isAncestorOf(first)) {
        first->forceActiveFocus(reason);
        return;
    }
    if (holds(opener))
        opener->forceActiveFocus(reason);
}

namespace {

// A reader names a dialog by the title it shows. The controls' Dialog is
// named so by itself; a pop-up of our own that has a title is given it, unless
// it names itself.
void nameByTitle(QObject *popup)
{
    const QVariant shown = popup->property("title");
    const QString title = shown.typeId() == QMetaType::QString ? shown.toString() : QString();
    auto *content = popup->property("contentItem").value<QQuickItem *>();
    QQuickItem *box = content ? content->parentItem() : nullptr;
    QQmlContext *context = qmlContext(popup);
    if (title.isEmpty() || !box || !box->inherits("QQuickPopupItem") || !context)
        return;
    QQmlProperty name(box, QStringLiteral("Accessible.name"), context);
    if (name.isValid() && name.read().toString().isEmpty())
        name.write(title);
}

} // namespace

void DeskModalObserver::opened(QObject *popup)
{
    drop(m_closing, popup);
    if (holds(m_stack, popup))
        return;
    nameByTitle(popup);
    if (m_window) {
        std::erase_if(m_openers, [popup](const Opener &entry) { return entry.popup == popup; });
        // A control knows how it got the focus: a keyboard one gets its ring back.
        QQuickItem *item = m_window->activeFocusItem();
        const QVariant reason = item ? item->property("focusReason") : QVariant();
        m_openers.push_back({popup, item, reason.isValid() ? Qt::FocusReason(reason.toInt()) : Qt::OtherFocusReason});
    }
    m_stack.push_back(popup);
    sync(true);
}

void DeskModalObserver::closed(QObject *popup)
{
    if (!drop(m_stack, popup))
        return;
    m_closing.push_back(popup);
    sync(true);
}

QQuickItem *DeskModalObserver::itemOf(QObject *popup) const
{
    if (!m_overlay)
        return nullptr;
    const QList<QQuickItem *> children = m_overlay->childItems();
    const auto it = std::ranges::find_if(children, [popup](QQuickItem *item) { return popupOf(item) == popup; });
    return it == children.cend() ? nullptr : *it;
}

bool DeskModalObserver::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (holdKey(key->key(), key->modifiers()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// Qt's own Tab walk goes through the whole window, and a pop-up opened
// without the focus leaves it on the page under the barrier: the walk is kept
// to the top modal pop-up's items.
bool DeskModalObserver::holdKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_stack.empty() || !m_window)
        return false;
    QObject *popup = m_stack.back();
    if (!popup->property("modal").toBool())
        return false;
    QQuickItem *box = itemOf(popup);
    if (!box)
        return false;
    QQuickItem *now = m_window->activeFocusItem();
    const bool inside = now && (now == box || box->isAncestorOf(now));
    if (key == Qt::Key_Escape) {
        // Inside, the pop-up answers Escape itself.
        if (inside || !(popup->property("closePolicy").toInt() & CloseOnEscape))
            return false;
        QMetaObject::invokeMethod(popup, "close");
        return true;
    }
    const bool back = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
    if (key != Qt::Key_Tab && !back)
        return false;
    // The pop-up's item fences its chain: from inside, the walk stays in it;
    // from the item itself, it enters at the first (or last) control.
    QQuickItem *next = (inside ? now : box)->nextItemInFocusChain(!back);
    if (next && next != box && box->isAncestorOf(next)) {
        next->forceActiveFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    // A pop-up without controls of its own keeps the focus itself.
    if (!inside)
        box->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

void DeskModalObserver::dismissTop()
{
    if (m_stack.empty() || !dismissible())
        return;
    QMetaObject::invokeMethod(m_stack.back(), "close");
}

DeskModalInfo DeskModalObserver::infoOf(QObject *popup) const
{
    DeskModalInfo info {QColor(Qt::transparent), false};
    const int policy = popup->property("closePolicy").toInt();
    info.dismissible = (policy & (CloseOnPressOutside | CloseOnReleaseOutside)) != 0;
    const bool barrier = popup->property("modal").toBool() || popup->property("dim").toBool();
    if (!barrier || !m_overlay)
        return info;
    const QList<QQuickItem *> children = m_overlay->childItems();
    for (qsizetype i = 1; i < children.size(); ++i) {
        if (popupOf(children.at(i)) != popup || isPopupItem(children.at(i - 1)))
            continue;
        const QVariant color = children.at(i - 1)->property("color");
        if (color.canConvert<QColor>())
            info.barrierColor = color.value<QColor>();
    }
    return info;
}

void DeskModalObserver::sync(bool always)
{
    std::optional<DeskModalInfo> next;
    if (!m_stack.empty())
        next = infoOf(m_stack.back());
    const auto same = [](const std::optional<DeskModalInfo> &a, const std::optional<DeskModalInfo> &b) {
        return a.has_value() == b.has_value()
            && (!a || (a->barrierColor == b->barrierColor && a->dismissible == b->dismissible));
    };
    if (!always && same(next, m_top))
        return;
    m_top = next;
    Q_EMIT topChanged();
}

} // namespace tessaron

#include "moc_deskmodalobserver.cpp"
