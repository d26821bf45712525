#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The look of the whole application in its light and its dark form: what the
// page frame, cards, dividers, icons, plain text and the page bar take when a
// component gives them no colour of its own. QML reads the values of the look
// in use (AppTheme.pageBackground, ...); they follow the palette switch of
// AppColors. The values equal the matching palette entries, except that the
// dark card is the dark page background (the dark palette's card is lighter).
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor pageBackground READ pageBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor card READ card NOTIFY themeChanged)
    Q_PROPERTY(QColor divider READ divider NOTIFY themeChanged)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY themeChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY themeChanged)
    Q_PROPERTY(QColor appBarBackground READ appBarBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor appBarForeground READ appBarForeground NOTIFY themeChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY themeChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY themeChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY themeChanged)
    Q_PROPERTY(QColor error READ error NOTIFY themeChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY themeChanged)
public:
    struct Values {
        QColor pageBackground;
        QColor card;
        QColor divider;
        QColor iconColor;
        QColor textColor; // body and display text
        QColor appBarBackground;
        QColor appBarForeground;
        // The colour scheme's main roles.
        QColor primary;
        QColor secondary;
        QColor surface;
        QColor error;
        bool operator==(const Values &) const = default;
    };

    static AppTheme &instance();
    static AppTheme *create(QQmlEngine *, QJSEngine *);

    static Values lightTheme();
    static Values darkTheme();

    // The look in use: the dark one while the dark palette is applied.
    const Values &current() const { return isDark() ? m_dark : m_light; }
    bool isDark() const;

    QColor pageBackground() const { return current().pageBackground; }
    QColor card() const { return current().card; }
    QColor divider() const { return current().divider; }
    QColor iconColor() const { return current().iconColor; }
    QColor textColor() const { return current().textColor; }
    QColor appBarBackground() const { return current().appBarBackground; }
    QColor appBarForeground() const { return current().appBarForeground; }
    QColor primary() const { return current().primary; }
    QColor secondary() const { return current().secondary; }
    QColor surface() const { return current().surface; }
    QColor error() const { return current().error; }

Q_SIGNALS:
    void themeChanged();

private:
    AppTheme();
    Values m_light = lightTheme();
    Values m_dark = darkTheme();
};

} // namespace tessaron
