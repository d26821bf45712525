/*
 * Bridges a waiting coroutine and a dialog: pickFiles() emits pickRequested, suspends until
 * answer() passes the reply on through answered, and turns the address into a list of one file.
 */
#include "features/portfolio_import_page/importfilepicker.h"

#include "core/base/applogger.h"

#include <QFileInfo>

#include <qcorosignal.h>

namespace tessaron {

QStringList DialogFilePicker::nameFilters(const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns.append(QStringLiteral("*.") + extension);
    return {QStringLiteral("Holdings files (%1)").arg(patterns.join(QLatin1Char(' ')))};
}

QCoro::Task<std::optional<QList<PickedImportFile>>> DialogFilePicker::pickFiles(QStringList extensions)
{
    if (m_pending) {
        AppLogger::w(QStringLiteral("A file pick is already open"));
        co_return std::nullopt;
    }
    // Set before pickRequested goes out, because answer() drops replies while nothing is pending.
    m_pending = true;
    Q_EMIT pendingChanged();
    Q_EMIT pickRequested(nameFilters(extensions));
    const QUrl file = co_await qCoro(this, &DialogFilePicker::answered);
    m_pending = false;
    Q_EMIT pendingChanged();
    if (file.isEmpty())
        co_return std::nullopt;
    // An address that is not a local file keeps its full text as the path.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    co_return QList<PickedImportFile> {{QFileInfo(path).fileName(), std::nullopt, path}};
}

void DialogFilePicker::answer(const QUrl &file)
{
    if (m_pending)
        Q_EMIT answered(file);
}

} // namespace tessaron

#include "moc_importfilepicker.cpp"
