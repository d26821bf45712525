#include "core/services/desktopupdateinfo.h"
#include "features/desk_update/deskupdate.h"
#include "features/desk_update/deskupdateenvironment.h"
#include "features/desk_update/deskupdatefilename.h"
#include "features/desk_update/deskupdatesettings.h"

#include "deskupdatefakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using test::fileContents;

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(DeskUpdateFileNameTest, NameFromTheAddress_TakesTheLastSegmentWithTheVersionAndIsSavedSafely)
{
    struct Case {
        const char *url;
        const char *version;
        const char *name; // as the update names it
        const char *saved; // as it is saved
    };
    const Case cases[] {
        {"https://h.test/downloads/Tessaron-latest.exe", "3.0.0", "Tessaron-3.0.0.exe", "Tessaron-3.0.0.exe"},
        {"https://h.test/latest/latest-setup-latest.exe", "2.1", "2.1-setup-2.1.exe", "2.1-setup-2.1.exe"},
        {"https://h.test/Tessaron-Setup.EXE?alt=media#x", "3.0.0", "Tessaron-Setup.EXE", "Tessaron-Setup.exe"},
        {"https://h.test/dl/Tessaron-latest", "3.0.0", "Tessaron-3.0.0", "Tessaron-3.0.0.exe"},
        {"https://h.test", "3.0.0", "Tessaron-update", "Tessaron-update.exe"},
        {"https://h.test/", "3.0.0", "Tessaron-update", "Tessaron-update.exe"},
        {"https://h.test/downloads/", "3.0.0", "Tessaron-update", "Tessaron-update.exe"},
        // An encoded separator stays inside the segment; the saved name drops the folders.
        {"https://h.test/v0/b/o/downloads%2FTessaron-latest.exe?alt=media", "3.0.0", "downloads/Tessaron-3.0.0.exe",
            "Tessaron-3.0.0.exe"},
        {"https://h.test/a/..%2F..%2F..%2FStartup%2Fevil.exe", "1", "../../../Startup/evil.exe", "evil.exe"},
        {"https://h.test/a/..%5C..%5CStartup%5Cevil.exe", "1", "..\\..\\Startup\\evil.exe", "evil.exe"},
        {"https://h.test/Tessaron-latest.exe", "../../1.0", "Tessaron-../../1.0.exe", "1.0.exe"},
        {"https://h.test/..", "1", "..", "Tessaron-update.exe"},
        {"https://h.test/.hidden.exe", "1", ".hidden.exe", "hidden.exe"},
        {"https://h.test/--help.exe", "1", "--help.exe", "help.exe"},
        {"https://h.test/Tessaron%20Setup%0A%07.exe", "1", "Tessaron Setup\n\a.exe", "Tessaron_Setup.exe"},
        {"https://h.test/T%C3%A9ssaron%E2%80%AEexe.pdf", "1", "T\u00e9ssaron\u202eexe.pdf", "T_ssaron_exe.exe"},
        {"https://h.test/name:stream$DATA.exe", "1", "name:stream$DATA.exe", "name_stream_DATA.exe"},
        {"https://h.test/report.pdf", "1", "report.pdf", "report.exe"},
        {"https://h.test/setup.exe.", "1", "setup.exe.", "setup.exe"},
        {"https://h.test/CON.exe", "1", "CON.exe", "Tessaron-update-CON.exe"},
        {"https://h.test/lpt1", "1", "lpt1", "Tessaron-update-lpt1.exe"},
    };
    for (const Case &c : cases) {
        const QUrl url(QString::fromUtf8(c.url));
        const QString name = deskUpdateFileName(url, QString::fromUtf8(c.version));
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.url;
        EXPECT_EQ(deskUpdateSafeFileName(name), QString::fromUtf8(c.saved)) << c.url;
    }
}

TEST(DeskUpdateFileNameTest, LongName_IsCutBeforeTheExtension)
{
    const QString saved = deskUpdateSafeFileName(QString(300, QLatin1Char('a')) + QStringLiteral(".exe"));
    EXPECT_EQ(saved, QString(100, QLatin1Char('a')) + QStringLiteral(".exe"));
}

TEST(DeskUpdateFileNameTest, ExistingFiles_AreNeverOverwrittenButGetANumberedSibling)
{
    QTemporaryDir root;
    const QString folder = QDir(root.path()).filePath(QStringLiteral("Downloads"));
    QString error;

    // The folder is made when missing.
    auto first = deskUpdateCreateFile(folder, QStringLiteral("Tessaron-3.0.0.exe"), error);
    ASSERT_TRUE(first) << qPrintable(error);
    EXPECT_EQ(first->fileName(), QDir(folder).filePath(QStringLiteral("Tessaron-3.0.0.exe")));
    first->write("first");
    first->close();

    auto second = deskUpdateCreateFile(folder, QStringLiteral("Tessaron-3.0.0.exe"), error);
    ASSERT_TRUE(second) << qPrintable(error);
    EXPECT_EQ(QFileInfo(second->fileName()).fileName(), QStringLiteral("Tessaron-3.0.0 (1).exe"));
    second->close();
    write(QDir(folder).filePath(QStringLiteral("Tessaron-3.0.0 (2).exe")), "taken");

    auto third = deskUpdateCreateFile(folder, QStringLiteral("Tessaron-3.0.0.exe"), error);
    ASSERT_TRUE(third) << qPrintable(error);
    EXPECT_EQ(QFileInfo(third->fileName()).fileName(), QStringLiteral("Tessaron-3.0.0 (3).exe"));

    EXPECT_EQ(fileContents(QDir(folder).filePath(QStringLiteral("Tessaron-3.0.0.exe"))), "first");
    EXPECT_EQ(fileContents(QDir(folder).filePath(QStringLiteral("Tessaron-3.0.0 (2).exe"))), "taken");
    EXPECT_EQ(
        deskUpdateNumberedName(QStringLiteral("Tessaron-update.exe"), 12), QStringLiteral("Tessaron-update (12).exe"));
}

TEST(DeskUpdateFileNameTest, FolderThatCannotBeMade_IsAnError)
{
    QTemporaryDir root;
    const QString blocker = QDir(root.path()).filePath(QStringLiteral("file"));
    write(blocker, "x");
    QString error;
    EXPECT_FALSE(deskUpdateCreateFile(QDir(blocker).filePath(QStringLiteral("sub")), QStringLiteral("a.exe"), error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(DeskUpdateAddressTest, OnlyHttpsOnTheDownloadHostIsAccepted)
{
    const QString host = QStringLiteral("downloads.tessaron.test");
    struct Case {
        const char *url;
        bool accepted;
    };
    const Case cases[] {
        {"https://downloads.tessaron.test/Tessaron-3.0.0.exe", true},
        {"https://DOWNLOADS.Tessaron.TEST/x.exe?token=abc", true},
        {"https://downloads.tessaron.test:443/x.exe", true},
        {"http://downloads.tessaron.test/x.exe", false},
        {"ftp://downloads.tessaron.test/x.exe", false},
        {"file:///C:/Windows/x.exe", false},
        {"//downloads.tessaron.test/x.exe", false},
        {"/x.exe", false},
        {"https://downloads.tessaron.test.evil.test/x.exe", false},
        {"https://evil.test/downloads.tessaron.test/x.exe", false},
        {"https://downloads.tessaron.test@evil.test/x.exe", false},
        {"https://evil.test@downloads.tessaron.test/x.exe", false},
        {"https://user:pass@downloads.tessaron.test/x.exe", false},
        {"https://downloads.tessaron.test:8443/x.exe", false},
        {"https://sub.downloads.tessaron.test/x.exe", false},
        {"not an address", false},
        {"", false},
    };
    for (const Case &c : cases) {
        const QUrl url(QString::fromUtf8(c.url), QUrl::StrictMode);
        EXPECT_EQ(deskUpdateRefusal(url, host).isEmpty(), c.accepted) << c.url;
    }
    EXPECT_FALSE(deskUpdateRefusal(QUrl(QStringLiteral("https://downloads.tessaron.test/x.exe")), QString()).isEmpty())
        << "no host configured accepts nothing";
}

TEST(DeskUpdateAddressTest, LoggedAddress_LeavesOutTokens)
{
    const QUrl url(QStringLiteral("https://user:secret@downloads.tessaron.test/o/x.exe?alt=media&token=secret#secret"));
    const QString logged = deskUpdateLoggedUrl(url);
    EXPECT_EQ(logged, QStringLiteral("https://downloads.tessaron.test/o/x.exe"));
}

TEST(DeskUpdateSettingsTest, BuildSettings_NameAHostAndAPublisher)
{
    const DeskUpdateSettings settings = DeskUpdateSettings::fromBuild();
    EXPECT_FALSE(settings.downloadHost.isEmpty());
    EXPECT_FALSE(settings.publisher.isEmpty());
    EXPECT_EQ(deskUpdateDownloadFolder(QStringLiteral("/home/u/Downloads"), QStringLiteral("/tmp")),
        QStringLiteral("/home/u/Downloads"));
    EXPECT_EQ(deskUpdateDownloadFolder(QString(), QStringLiteral("/tmp")), QStringLiteral("/tmp"));
}

TEST(DeskUpdateInfoTest, InfoFromTheCheckOrAMap_ReadsTheSameFields)
{
    const DesktopUpdateInfo info {QStringLiteral("2.5.0"), QStringLiteral("3.0.0"), QStringLiteral("Faster charts"),
        QStringLiteral("https://downloads.tessaron.test/x.exe")};
    EXPECT_EQ(deskUpdateInfo(QVariant::fromValue(info)), info);
    const QVariantMap map {{QStringLiteral("currentVersion"), info.currentVersion},
        {QStringLiteral("latestVersion"), info.latestVersion},
        {QStringLiteral("notes"), QStringLiteral("  Faster charts\n")},
        {QStringLiteral("installerUrl"), info.installerUrl}};
    EXPECT_EQ(deskUpdateInfo(map), info);
    EXPECT_EQ(deskUpdateInfo(QVariant()), DesktopUpdateInfo {});
}
