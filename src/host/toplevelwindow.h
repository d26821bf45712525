#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWindow>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace tessaron {

// The host's top-level window: created hidden, scaled to the monitor's DPI,
// with one child content (the engine's view) filling its client area, and
// optionally ending the event loop when it is destroyed. Derived classes
// hook creation and destruction.
//
// On Windows this is a native window of the class "HOST_RUNNER_WIN32_WINDOW"
// hosting the view as a child window. Elsewhere the view itself becomes the
// top-level window when it is attached, and Qt does the DPI scaling.
class TopLevelWindow : public QObject {
    Q_OBJECT
public:
    TopLevelWindow();
    ~TopLevelWindow() override;

    // Sizes in logical pixels; true when the window exists and OnCreate succeeded.
    bool Create(const QString &title, QPoint origin, QSize size);
    void EndAppOnClose(bool quitOnClose) { m_quitOnClose = quitOnClose; }
    // Shows the window in its normal state; true when it was visible before.
    bool ShowHostWindow();
    // The content starts rendering at once, while the window stays invisible
    // to the user until ShowHostWindow.
    void AttachChildContent(QWindow *content);
    // In physical pixels.
    QRect ClientAreaRect() const;
    bool hasWindow() const;
    // Restores a minimised window and brings it to the front.
    void bringToFront();

protected:
    virtual bool OnCreate() { return true; }
    virtual void OnDestroy() { }
    void TearDownWindow();

#ifdef Q_OS_WIN
public:
    HWND WindowHandle() const
    {
        return m_window;
    }

protected:
    virtual LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

private:
    static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static void ApplyTitleBarTheme(HWND window);

    HWND m_window = nullptr;
    HWND m_childContent = nullptr;
    // Qt's handle on the native window, so that the view knows its parent.
    QWindow *m_foreignParent = nullptr;
#else
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onContentClosed();

    bool m_created = false;
    QString m_title;
    QRect m_geometry;
#endif

private:
    bool m_quitOnClose = false;
    QPointer<QWindow> m_content;
};

} // namespace tessaron
