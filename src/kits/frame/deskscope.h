#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The width class of a desktop scope, in logical pixels of its width.
enum class DeskSize {
    Medium, // below 1280
    Expanded, // 1280 up to 1680
    Large, // 1680 and above
};

DeskSize deskSizeFor(double width);

// Decides the desktop layout for the items below it: DesktopLayout.isActive
// there is this scope's `active`, whatever the window's width. The shell
// wraps the application in one; a workspace pane wraps its page in another.
// Dependants are told (`scopeChanged`) only when `active` or the width class
// changes, so resizing within a class rebuilds nothing.
class DeskScope : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY availableWidthChanged)
    Q_PROPERTY(int sizeClass READ sizeClass NOTIFY scopeChanged)

public:
    enum Size { Medium = int(DeskSize::Medium), Expanded = int(DeskSize::Expanded), Large = int(DeskSize::Large) };
    Q_ENUM(Size)

    explicit DeskScope(QQuickItem *parent = nullptr);

    bool active() const { return m_active; }
    void setActive(bool active);
    double availableWidth() const { return m_width; }
    void setAvailableWidth(double width);
    DeskSize size() const { return deskSizeFor(m_width); }
    int sizeClass() const { return int(size()); }

    // Whether a scope that changed from (wasActive, oldWidth) to (active,
    // width) tells its dependants.
    static bool notifies(bool wasActive, double oldWidth, bool active, double width);

Q_SIGNALS:
    void activeChanged();
    void availableWidthChanged();
    void scopeChanged();

private:
    bool m_active = false;
    double m_width = 0;
};

} // namespace tessaron
