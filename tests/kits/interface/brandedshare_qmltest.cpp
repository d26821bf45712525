/*
 * Replaces the share sheet with one that records, and offers it to QML as the singleton
 * ShareSheetRecorder. A share stores its arguments and a copy of the image, announces them, and
 * then ends at once, throws, or stays suspended until QML calls close(). One recorder serves all
 * containers of the process, so its values last from one test to the next until reset() is called.
 */
#include "kits/interface/sharesheet.h"
#include "qmltestoverrides.h"

#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>

#include <coroutine>

// The share sheet of the kit's QML tests: records each share, keeps a copy of
// the shared image (the scope deletes its own) and can fail or stay open.
namespace tessaron::test {

// One object with two faces: a ShareSheet for the code that shares and a QObject for QML. The
// properties bound to members can be written from QML, which is how a test sets failing and
// holdOpen, and one signal announces them all.
class QmlShareSheetRecorder final : public QObject, public ShareSheet {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString subject MEMBER m_subject NOTIFY changed)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QString mimeType MEMBER m_mimeType NOTIFY changed)
    Q_PROPERTY(QRectF origin MEMBER m_origin NOTIFY changed)
    Q_PROPERTY(QSize imageSize MEMBER m_imageSize NOTIFY changed)
    Q_PROPERTY(QUrl imageCopy MEMBER m_imageCopy NOTIFY changed)
    Q_PROPERTY(QString sharedFile MEMBER m_sharedFile NOTIFY changed)
    Q_PROPERTY(bool failing MEMBER m_failing NOTIFY changed)
    Q_PROPERTY(bool holdOpen MEMBER m_holdOpen NOTIFY changed)
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)

public:
    int count() const { return m_count; }
    // The sheet counts as open exactly while a share is parked on its handle.
    bool isOpen() const { return bool(m_waiter); }

    // A share that is still suspended is not ended here; that takes close(). As the count
    // restarts, the next copy is written to shared-1.png again.
    Q_INVOKABLE void reset()
    {
        m_count = 0;
        m_subject = m_text = m_mimeType = m_sharedFile = QString();
        m_origin = {};
        m_imageSize = {};
        m_imageCopy = QUrl();
        m_failing = m_holdOpen = false;
        emit changed();
    }

    // The colour of one pixel of the last shared image ("#aarrggbb").
    Q_INVOKABLE QString pixel(int x, int y) const { return m_image.pixelColor(x, y).name(QColor::HexArgb); }

    Q_INVOKABLE bool fileExists(const QString &path) const { return !path.isEmpty() && QFile::exists(path); }

    // Closes a sheet left open.
    Q_INVOKABLE void close()
    {
        // The handle is taken out before resuming, because the resumed share runs on inside this
        // call. If that led to a new share being held open, clearing the member afterwards would
        // lose its handle. Without an open sheet nothing is resumed.
        if (auto waiter = std::exchange(m_waiter, {}))
            waiter.resume();
        emit changed();
    }

    // The arguments are taken by value, so they stay valid in the coroutine while it is suspended.
    QCoro::Task<> share(QStringList files, QString mimeType, QString text, QString subject, QRectF origin) override
    {
        ++m_count;
        m_mimeType = mimeType;
        m_text = text;
        m_subject = subject;
        m_origin = origin;
        // An empty list gives an empty path, then a null image that cannot be saved, and so an
        // empty imageCopy.
        m_sharedFile = files.value(0);
        m_image = QImage(m_sharedFile);
        m_imageSize = m_image.size();
        const QString copy = m_copies.filePath(QStringLiteral("shared-%1.png").arg(m_count));
        m_imageCopy = m_image.save(copy) ? QUrl::fromLocalFile(copy) : QUrl();
        // Announced before the share can throw or suspend, so QML sees the record of a failing or
        // held share too.
        emit changed();
        if (m_failing)
            throw std::runtime_error("the test sheet refused");
        if (m_holdOpen) {
            struct Wait {
                QmlShareSheetRecorder *sheet;
                bool await_ready() const noexcept { return false; }
                // Stores the handle first and signals second, so whoever reads open on the signal
                // already gets true.
                void await_suspend(std::coroutine_handle<> handle) noexcept
                {
                    sheet->m_waiter = handle;
                    emit sheet->changed();
                }
                void await_resume() const noexcept { }
            };
            Wait wait {this};
            co_await wait;
        }
    }

Q_SIGNALS:
    void changed();

private:
    int m_count = 0;
    QString m_subject;
    QString m_text;
    QString m_mimeType;
    QRectF m_origin;
    QImage m_image;
    QSize m_imageSize;
    QUrl m_imageCopy;
    QString m_sharedFile;
    bool m_failing = false;
    bool m_holdOpen = false;
    std::coroutine_handle<> m_waiter;
    // The folder goes with the recorder, so the copies last for the whole test run.
    QTemporaryDir m_copies;
};

namespace {

const QmlTestOverride recordedShares([](ProviderContainer &container) {
    // Static, so each container that is set up gets the same recorder that QML knows.
    static const auto recorder = std::make_shared<QmlShareSheetRecorder>();
    // The initialiser of a static runs once, which keeps the singleton from being registered again
    // for later containers. QML does not own the instance; the shared pointer above keeps it
    // alive.
    static const bool registered = [] {
        qmlRegisterSingletonInstance(
            "Tessaron.KitShareTest", 1, 0, "ShareSheetRecorder", static_cast<QObject *>(recorder.get()));
        return true;
    }();
    Q_UNUSED(registered);
    container.overrideWithValue<ShareSheet>(shareSheetProvider, recorder);
});

} // namespace

} // namespace tessaron::test

#include "brandedshare_qmltest.moc"
