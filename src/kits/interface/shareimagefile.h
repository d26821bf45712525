#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class QImage;

namespace tessaron {

// One share image in the temporary folder, "tessaron_share_<ms>.png". The file
// is deleted when the last holder lets go of it: whoever still needs the image
// (the cache, a share in progress) holds it.
class ShareImageFile {
public:
    explicit ShareImageFile(QString path) : m_path(std::move(path)) { }
    ~ShareImageFile();
    ShareImageFile(const ShareImageFile &) = delete;
    ShareImageFile &operator=(const ShareImageFile &) = delete;

    const QString &path() const { return m_path; }
    bool exists() const;

    // Handed to the share sheet once: such an image is never cached again.
    bool wasShared() const { return m_shared; }
    void markShared() { m_shared = true; }

    // Encodes the image as PNG and writes it to a new file in the folder, named
    // by the time (the next free millisecond when that name is taken). Throws
    // when encoding or writing fails.
    static std::shared_ptr<ShareImageFile> write(const QImage &image, const QString &folder, const QDateTime &now);

    // Deletes the share images that an earlier run left in the folder (the
    // exact name pattern only); returns how many. Start-up calls it once with
    // the temporary folder, before the first page can share.
    static int sweep(const QString &folder);

private:
    QString m_path;
    bool m_shared = false;
};

using ShareImage = std::shared_ptr<ShareImageFile>;

} // namespace tessaron
