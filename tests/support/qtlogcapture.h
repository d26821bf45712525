#pragma once

#include <QLoggingCategory>
#include <QStringList>

namespace tessaron::test {

// Qt's log lines of our categories while it lives, debug lines included (off
// by default), as "category: message"; every other line goes where it went.
class QtLogCapture {
public:
    QtLogCapture()
    {
        s_lines = &m_lines;
        s_previous = qInstallMessageHandler(&QtLogCapture::handle);
        QLoggingCategory::setFilterRules(QStringLiteral("tessaron.*.debug=true"));
    }
    ~QtLogCapture()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(s_previous);
        s_lines = nullptr;
    }
    QtLogCapture(const QtLogCapture &) = delete;
    QtLogCapture &operator=(const QtLogCapture &) = delete;

    // The lines of one category, without its name.
    QStringList of(const char *category) const
    {
        const QString prefix = QString::fromLatin1(category) + QStringLiteral(": ");
        QStringList found;
        for (const QString &line : m_lines) {
            if (line.startsWith(prefix))
                found << line.mid(prefix.size());
        }
        return found;
    }
    const QStringList &lines() const { return m_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const QLatin1String category(context.category ? context.category : "");
        if (s_lines && category.startsWith(QLatin1String("tessaron.")))
            s_lines->append(category + QStringLiteral(": ") + message);
        else if (s_previous)
            s_previous(type, context, message);
    }

    static inline QStringList *s_lines = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QStringList m_lines;
};

} // namespace tessaron::test
