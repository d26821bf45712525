/*
 * Runs a native window and keeps a Qt view fitted inside it. Create registers the window class on
 * first use, scales the placement to the target monitor and hands the object to the window
 * procedure, which then routes messages to HandleWindowMessage. AttachChildContent needs that
 * window, so it comes after Create; it starts the view rendering under a cloak that ShowHostWindow
 * lifts. Destruction starts in TearDownWindow or arrives as WM_DESTROY, and both paths call
 * OnDestroy and clear m_window.
 */
#include "host/toplevelwindow.h"

#ifdef Q_OS_WIN

#include "host/windowplacement.h"

#include <QGuiApplication>

#include <dwmapi.h>
#include <shellscalingapi.h>

namespace tessaron {

namespace {

constexpr const wchar_t *WindowClassName = L"HOST_RUNNER_WIN32_WINDOW";
constexpr int ClassIconResource = 101;
// DWMWA_USE_IMMERSIVE_DARK_MODE, missing from older SDK headers.
constexpr DWORD DarkModeAttribute = 20;

// Plain process-wide values: only the UI thread touches them.
int s_liveWindows = 0;

// Registers the window class once and can register it again after a removal. A procedure passed
// while the class is registered is ignored.
class WindowClassRegistry {
public:
    static WindowClassRegistry &instance()
    {
        static WindowClassRegistry registry;
        return registry;
    }

    const wchar_t *windowClass(WNDPROC procedure)
    {
        if (!m_registered) {
            WNDCLASSW description {};
            description.style = CS_HREDRAW | CS_VREDRAW;
            description.lpfnWndProc = procedure;
            description.hInstance = GetModuleHandleW(nullptr);
            description.hIcon = LoadIconW(description.hInstance, MAKEINTRESOURCEW(ClassIconResource));
            description.hCursor = LoadCursor(nullptr, IDC_ARROW);
            description.lpszClassName = WindowClassName;
            RegisterClassW(&description);
            m_registered = true;
        }
        return WindowClassName;
    }

    void unregisterWindowClass()
    {
        UnregisterClassW(WindowClassName, nullptr);
        m_registered = false;
    }

private:
    bool m_registered = false;
};

unsigned monitorDpi(HMONITOR monitor)
{
    UINT dpiX = 96;
    UINT dpiY = 96;
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)))
        return 96;
    return dpiX;
}

void enableNonClientDpiScaling(HWND window)
{
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    using EnableScaling = BOOL(WINAPI *)(HWND);
    // Looked up at run time because older Windows versions lack the function; there the step is
    // skipped.
    const auto symbol = reinterpret_cast<void (*)()>(GetProcAddress(user32, "EnableNonClientDpiScaling"));
    if (auto enable = reinterpret_cast<EnableScaling>(symbol))
        enable(window);
    FreeLibrary(user32);
}

void setCloaked(HWND window, bool cloaked)
{
    const BOOL value = cloaked ? TRUE : FALSE;
    DwmSetWindowAttribute(window, DWMWA_CLOAK, &value, sizeof value);
}

} // namespace

TopLevelWindow::TopLevelWindow()
{
    ++s_liveWindows;
}

TopLevelWindow::~TopLevelWindow()
{
    // The count drops first, so that the last object's teardown sees zero and removes the window
    // class. Virtual calls made from here no longer reach a derived class, so one that needs its
    // own OnDestroy run must tear down in its own destructor.
    --s_liveWindows;
    TearDownWindow();
}

bool TopLevelWindow::Create(const QString &title, QPoint origin, QSize size)
{
    TearDownWindow();
    // The window ends the program itself (EndAppOnClose), by the quit message.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const wchar_t *windowClass = WindowClassRegistry::instance().windowClass(StaticWindowProc);

    const POINT target {origin.x(), origin.y()};
    HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    // At 144 dpi a 1280 x 720 window at (10, 10) becomes 1920 x 1080 at (15, 15).
    const QRect placement = ScaleWindowPlacement(origin, size, monitorDpi(monitor));

    // The last argument comes back in WM_NCCREATE, where m_window is set before this call returns.
    HWND window = CreateWindowExW(0, windowClass, reinterpret_cast<const wchar_t *>(title.utf16()), WS_OVERLAPPEDWINDOW,
        placement.x(), placement.y(), placement.width(), placement.height(), nullptr, nullptr,
        GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    ApplyTitleBarTheme(window);
    return OnCreate();
}

void TopLevelWindow::TearDownWindow()
{
    // DestroyWindow below sends WM_DESTROY, which calls OnDestroy again, and Create begins with a
    // teardown too: an override must stand being run repeatedly and with nothing created.
    OnDestroy();
    if (m_window) {
        DestroyWindow(m_window);
        m_window = nullptr;
    }
    // The view is a Qt child of the wrapper; one still alive is let go first.
    if (m_content)
        m_content->setParent(nullptr);
    m_content = nullptr;
    m_childContent = nullptr;
    delete m_foreignParent;
    m_foreignParent = nullptr;
    // Counts objects, not native windows: during Create it is at least one, so the class stays
    // registered.
    if (s_liveWindows == 0)
        WindowClassRegistry::instance().unregisterWindowClass();
}

bool TopLevelWindow::hasWindow() const
{
    return m_window != nullptr;
}

QRect TopLevelWindow::ClientAreaRect() const
{
    RECT frame {};
    if (m_window)
        GetClientRect(m_window, &frame);
    return QRect(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
}

void TopLevelWindow::AttachChildContent(QWindow *content)
{
    if (!m_window || !content)
        return;
    m_content = content;
    if (!m_foreignParent)
        m_foreignParent = QWindow::fromWinId(reinterpret_cast<WId>(m_window));
    // The parent is set before the view is shown, else it would appear as a top-level window of
    // its own.
    content->setParent(m_foreignParent);
    // Qt renders only windows that are shown: the top-level window is shown
    // cloaked (composed but invisible) until ShowHostWindow.
    setCloaked(m_window, true);
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
    content->show();

    m_childContent = reinterpret_cast<HWND>(content->winId());
    SetParent(m_childContent, m_window);
    // WM_SIZE fits the child only once m_childContent is set, so the size the window already has
    // is applied here.
    RECT frame {};
    GetClientRect(m_window, &frame);
    MoveWindow(m_childContent, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(m_childContent);
}

bool TopLevelWindow::ShowHostWindow()
{
    if (!m_window)
        return false;
    const bool wasVisible = ShowWindow(m_window, SW_SHOWNORMAL) != 0;
    setCloaked(m_window, false);
    return wasVisible;
}

void TopLevelWindow::bringToFront()
{
    if (!m_window)
        return;
    // SW_RESTORE would also shrink a maximised window, so only a minimised one gets it.
    if (IsIconic(m_window))
        ShowWindow(m_window, SW_RESTORE);
    SetForegroundWindow(m_window);
}

LRESULT CALLBACK TopLevelWindow::StaticWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Messages sent before this one find no user data and get the default handling.
    if (message == WM_NCCREATE) {
        auto *creation = reinterpret_cast<CREATESTRUCTW *>(lparam);
        auto *self = static_cast<TopLevelWindow *>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        self->m_window = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto *self = reinterpret_cast<TopLevelWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->HandleWindowMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT TopLevelWindow::HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        // Cleared before OnDestroy, so a teardown started from the hook does not destroy the
        // window a second time.
        m_window = nullptr;
        OnDestroy();
        if (m_quitOnClose)
            PostQuitMessage(0);
        return 0;
    case WM_SIZE: {
        RECT frame {};
        GetClientRect(window, &frame);
        if (m_childContent)
            MoveWindow(m_childContent, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
        return 0;
    }
    case WM_ACTIVATE:
        if (m_childContent)
            SetFocus(m_childContent);
        return 0;
    case WM_DPICHANGED: {
        // The suggested rectangle is already in pixels of the new DPI; the resize brings WM_SIZE,
        // which refits the child.
        const auto *suggested = reinterpret_cast<const RECT *>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
            suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DWMCOLORIZATIONCOLORCHANGED: ApplyTitleBarTheme(window); return 0;
    default: break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void TopLevelWindow::ApplyTitleBarTheme(HWND window)
{
    DWORD lightTheme = 0;
    DWORD size = sizeof lightTheme;
    // When the value cannot be read the title bar keeps its current look; 0 means dark.
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
            L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &lightTheme, &size)
        != ERROR_SUCCESS)
        return;
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(window, DarkModeAttribute, &dark, sizeof dark);
}

} // namespace tessaron

#endif
