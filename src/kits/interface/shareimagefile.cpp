/*
 * Stores a share image as a PNG file that lasts as long as its ShareImageFile object, whose
 * destructor removes it. write encodes the image, finds a free name and saves it, throwing on
 * failure. sweep deletes by name alone, so it also takes files whose object is still alive.
 */
#include "kits/interface/shareimagefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>

#include <stdexcept>

namespace tessaron {

namespace {

QString nameAt(qint64 ms)
{
    return QStringLiteral("tessaron_share_%1.png").arg(ms);
}

} // namespace

ShareImageFile::~ShareImageFile()
{
    QFile::remove(m_path);
}

bool ShareImageFile::exists() const
{
    return QFile::exists(m_path);
}

std::shared_ptr<ShareImageFile> ShareImageFile::write(const QImage &image, const QString &folder, const QDateTime &now)
{
    // Encoding in memory first means that an image that cannot be encoded leaves no file behind.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG") || bytes.isEmpty())
        throw std::runtime_error("the share image could not be encoded as PNG");

    const QDir dir(folder);
    qint64 ms = now.toMSecsSinceEpoch();
    // A taken name moves on by a millisecond: if 1000 exists, the file is named with 1001.
    while (dir.exists(nameAt(ms)))
        ++ms;
    const QString path = dir.filePath(nameAt(ms));
    // QSaveFile puts the file under its final name only on commit, so a failed write leaves no
    // partial image there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            "the share image could not be written to " + path.toStdString() + ": " + file.errorString().toStdString());
    return std::make_shared<ShareImageFile>(path);
}

int ShareImageFile::sweep(const QString &folder)
{
    static const QRegularExpression pattern(QStringLiteral("^tessaron_share_\\d+\\.png$"));
    const QDir dir(folder);
    int removed = 0;
    for (const QString &name : dir.entryList({QStringLiteral("tessaron_share_*.png")}, QDir::Files)) {
        // The wildcard also lets through names such as tessaron_share_old.png; the pattern accepts
        // only digits.
        if (pattern.match(name).hasMatch() && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace tessaron
