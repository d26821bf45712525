#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace tessaron {

struct TrayMenuItem {
    enum class Kind { Normal, Separator };
    QString key; // empty: none
    QString label;
    Kind kind = Kind::Normal;
    bool disabled = false;

    static TrayMenuItem separator() { return {{}, {}, Kind::Separator, false}; }
    bool operator==(const TrayMenuItem &) const = default;
};

// The icon in the system's notification area.
class TrayIcon {
public:
    struct Listener {
        std::function<void()> leftButtonDown;
        std::function<void()> rightButtonDown;
        std::function<void(const QString &key)> menuItemClicked;
    };

    virtual ~TrayIcon() = default;

    // False when the icon cannot be shown (no tray, no such file).
    virtual bool setIcon(const QString &path) = 0;
    virtual void setToolTip(const QString &text) = 0;
    virtual void setMenu(const QList<TrayMenuItem> &items) = 0;
    virtual void popUpMenu() = 0;
    // One listener at a time; an empty one removes it.
    virtual void setListener(Listener listener) = 0;
};

} // namespace tessaron
