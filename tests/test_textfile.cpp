// Writing a text export: a file is replaced as a whole or not at all (a full
// disk, a write that fails at the final flush, a failing sync or close), links
// are followed and loops of links refused, devices and pipes are refused, and
// a file in a read-only folder is written in place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/textfile.h"
#include "testutil.h"

using platform::Build;
using platform::SaveOutcome;

namespace {

using testutil::readAll;
using testutil::writeFile;

bool isFifo(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Failures are collected here instead of being shown.
std::vector<QString> g_failures;

SaveOutcome save(const QString& text, const QString& path)
{
    const platform::ExportFile target{QString(), [](const QString& m) { g_failures.push_back(m); }};
    return platform::writeExportFile(text, path, target);
}

// Saves with writes limited to 1000 bytes.
SaveOutcome saveOverLimit(const QString& text, const QString& path)
{
    testutil::FileSizeLimit limit(1000);
    EXPECT_TRUE(limit.ok());
    return save(text, path);
}

class TextFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = testutil::tempDir();
        g_failures.clear();
    }
    void TearDown() override { testutil::resetAll(); }

    void expectOneFailureNaming(const QString& path, const char* reason = nullptr)
    {
        ASSERT_EQ(g_failures.size(), 1u);
        EXPECT_TRUE(g_failures[0].contains(path)) << qPrintable(g_failures[0]);
        EXPECT_TRUE(g_failures[0].contains("could not be saved")) << qPrintable(g_failures[0]);
        if (reason) {
            EXPECT_TRUE(g_failures[0].contains(QString::fromUtf8(reason))) << qPrintable(g_failures[0]);
        }
        g_failures.clear();
    }

    // Saving onto `path` is refused in both builds, the message naming the
    // file and the reason in the build's language.
    void expectRefusedInBothBuilds(const QString& path, const char* english, const char* german)
    {
        for (Build build : {Build::English, Build::German}) {
            testutil::BuildGuard guard(build);
            EXPECT_EQ(save("text", path), SaveOutcome::Failed);
            ASSERT_EQ(g_failures.size(), 1u);
            EXPECT_TRUE(g_failures[0].contains(path)) << qPrintable(g_failures[0]);
            const QString reason = QString::fromUtf8(build == Build::German ? german : english);
            EXPECT_TRUE(g_failures[0].contains(reason)) << qPrintable(g_failures[0]);
            g_failures.clear();
        }
    }

    QString m_dir;
};

// The text goes out in Windows-1252, CR LF as given.
TEST_F(TextFile, WritesTheTextInWindows1252)
{
    const QString path = m_dir + "/out.txt";
    EXPECT_EQ(save(QString::fromUtf8("Größe\t25\r\n"), path), SaveOutcome::Written);
    EXPECT_EQ(readAll(path), QByteArray("Gr\xf6\xdf" "e\t25\r\n"));
    EXPECT_TRUE(g_failures.empty());
}

// The new file takes the old one's permissions; a file new to the folder gets
// those of the user's new files.
TEST_F(TextFile, ReplacedFileKeepsItsPermissions)
{
    const QString path = m_dir + "/kept.txt";
    writeFile(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    EXPECT_EQ(save("new", path), SaveOutcome::Written);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const mode_t mask = ::umask(0);
    ::umask(mask);
    const QString fresh = m_dir + "/fresh.txt";
    EXPECT_EQ(save("new", fresh), SaveOutcome::Written);
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
}

// A text small enough to stay in the file's buffer fails only when it is
// flushed; the save must see that and keep the old file.
TEST_F(TextFile, WriteFailingAtTheFlushKeepsTheOldFile)
{
    for (int size : {3000, 20000}) {
        SCOPED_TRACE(size);
        const QString path = m_dir + "/flush.txt";
        writeFile(path, "old content");
        EXPECT_EQ(saveOverLimit(QString(size, QLatin1Char('x')), path), SaveOutcome::Failed);
        expectOneFailureNaming(path);
        EXPECT_EQ(readAll(path), QByteArray("old content"));
        EXPECT_EQ(QDir(m_dir).entryList(QDir::Files), QStringList{"flush.txt"});
    }
}

// A real full disk: a filesystem of 16 KiB, filled up.
TEST_F(TextFile, FullDiskKeepsTheOldFile)
{
    testutil::SmallFilesystem small("16k");
    if (!small.mounted())
        GTEST_SKIP() << "no right to mount a small filesystem here";
    const QString path = small.path() + "/export.txt";
    writeFile(path, "old content");
    small.fill();
    EXPECT_EQ(save(QString(6000, QLatin1Char('x')), path), SaveOutcome::Failed);
    expectOneFailureNaming(path);
    EXPECT_EQ(readAll(path), QByteArray("old content"));
    EXPECT_EQ(QDir(small.path()).entryList(QDir::Files), (QStringList{"export.txt", "filler"}));
}

// A step of the replacement that fails keeps the old file, leaves no
// temporary file, and the user is told why: the new file cannot be given the
// old one's permissions (a file system that refuses them), a failing disk or
// network file system reports a lost write only when the new file is synced
// or closed, the rename fails for another reason than a sticky folder.
TEST_F(TextFile, AFailingStepKeepsTheOldFile)
{
    using platform::ReplaceStep;
    const QString path = m_dir + "/synced.txt";
    const struct {
        ReplaceStep step;
        int error;
        const char* reason;
    } cases[] = {
        {ReplaceStep::Chmod, EPERM, "Operation not permitted"},
        {ReplaceStep::Sync, EIO, "Input/output error"},
        {ReplaceStep::Close, EIO, "Input/output error"},
        {ReplaceStep::Rename, EIO, "Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        writeFile(path, "old content");
        platform::failNextReplaceStep(c.step, c.error);
        EXPECT_EQ(save("new content", path), SaveOutcome::Failed);
        expectOneFailureNaming(path, c.reason);
        EXPECT_EQ(readAll(path), QByteArray("old content"));
        EXPECT_EQ(QDir(m_dir).entryList(QDir::Files | QDir::Hidden), QStringList{"synced.txt"});
    }
    // The next save goes through.
    EXPECT_EQ(save("new content", path), SaveOutcome::Written);
    EXPECT_EQ(readAll(path), QByteArray("new content"));
}

// After the rename the folder is synced too, so that the new name is on
// disk; a folder that cannot be synced is reported (the new text stands).
TEST_F(TextFile, TheFolderIsSyncedAfterTheRename)
{
    const QString path = m_dir + "/renamed.txt";
    writeFile(path, "old content");
    platform::failNextReplaceStep(platform::ReplaceStep::SyncFolder, EIO);
    EXPECT_EQ(save("new content", path), SaveOutcome::Failed);
    expectOneFailureNaming(path, "Input/output error");
    EXPECT_EQ(readAll(path), QByteArray("new content"));
    EXPECT_EQ(QDir(m_dir).entryList(QDir::Files | QDir::Hidden), QStringList{"renamed.txt"});
}

// Identity and owner of a file, to tell a file written in place from a new one.
struct FileIdentity {
    ino_t inode = 0;
    uid_t owner = 0;
    mode_t mode = 0;
    bool operator==(const FileIdentity&) const = default;
};
FileIdentity identityOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_ino, st.st_uid, st.st_mode & 07777};
}

// In a sticky folder (as /tmp) the system refuses to rename over a file of
// another user, even a writable one: that file is written in place instead,
// keeping its owner and permissions, and the temporary file goes again.
TEST_F(TextFile, RenameRefusedInAStickyFolderWritesTheFileInPlace)
{
    const QString path = m_dir + "/shared.txt";
    for (int error : {EPERM, EACCES}) {
        SCOPED_TRACE(error);
        writeFile(path, "old content that is longer");
        const FileIdentity before = identityOf(path);
        platform::failNextReplaceStep(platform::ReplaceStep::Rename, error);
        EXPECT_EQ(save("new content", path), SaveOutcome::Written);
        EXPECT_TRUE(g_failures.empty());
        g_failures.clear();
        EXPECT_EQ(readAll(path), QByteArray("new content"));
        EXPECT_EQ(identityOf(path), before);
        EXPECT_EQ(QDir(m_dir).entryList(QDir::Files | QDir::Hidden), QStringList{"shared.txt"});
    }
    // A new file that cannot be renamed into place has nothing to write in place.
    platform::failNextReplaceStep(platform::ReplaceStep::Rename, EPERM);
    EXPECT_EQ(save("new content", m_dir + "/fresh.txt"), SaveOutcome::Failed);
    expectOneFailureNaming(m_dir + "/fresh.txt", "Operation not permitted");
    EXPECT_EQ(QDir(m_dir).entryList(QDir::Files | QDir::Hidden), QStringList{"shared.txt"});
}

// The same for real: a sticky folder of another user holding a writable file
// of a third, saved onto with the rights of an ordinary user (as root, the
// right to ignore the sticky bit is dropped for the test).
TEST_F(TextFile, WritableFileOfAnotherUserInAStickyFolderIsWrittenInPlace)
{
    const QString folder = m_dir + "/sticky";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/theirs.txt";
    writeFile(path, "their old content");
    const QByteArray f = QFile::encodeName(folder);
    const QByteArray p = QFile::encodeName(path);
    ASSERT_EQ(::chmod(f.constData(), 01777), 0);
    ASSERT_EQ(::chmod(p.constData(), 0666), 0);
    if (::chown(f.constData(), 65534, 65534) != 0 || ::chown(p.constData(), 65533, 65533) != 0)
        GTEST_SKIP() << "no right to hand files to other users here";
    const FileIdentity before = identityOf(path);
    {
        testutil::OrdinaryUserRights ordinary;
        ASSERT_TRUE(ordinary.dropped());
        EXPECT_EQ(save("new content", path), SaveOutcome::Written);
    }
    EXPECT_TRUE(g_failures.empty()) << qPrintable(g_failures.empty() ? QString() : g_failures[0]);
    EXPECT_EQ(readAll(path), QByteArray("new content"));
    EXPECT_EQ(identityOf(path), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"theirs.txt"});
}

// The longest names a folder holds (255 bytes) can be saved, beside the old
// file and in place in a read-only folder alike: the temporary files' names
// do not grow with the name saved.
TEST_F(TextFile, LongestNamesCanBeSaved)
{
    const QString folder = m_dir + "/ro";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList names = {QString(250, QLatin1Char('n')), QString(255, QLatin1Char('m')),
        QString(127, QChar(0xF6)) /* 254 bytes in UTF-8 */};
    for (const QString& name : names) {
        SCOPED_TRACE(name.size());
        const QString path = m_dir + "/" + name;
        EXPECT_EQ(save("first", path), SaveOutcome::Written);
        EXPECT_EQ(save("second", path), SaveOutcome::Written);
        EXPECT_EQ(readAll(path), QByteArray("second"));
        writeFile(folder + "/" + name, "old");
    }
    EXPECT_TRUE(g_failures.empty()) << qPrintable(g_failures.empty() ? QString() : g_failures[0]);
    g_failures.clear();
    EXPECT_EQ(QDir(m_dir).entryList(QDir::Files | QDir::Hidden).size(), names.size());

    testutil::ReadOnlyFolder readOnly(folder);
    if (!readOnly.ready())
        GTEST_SKIP() << "cannot make a folder read-only here";
    for (const QString& name : names) {
        SCOPED_TRACE(name.size());
        EXPECT_EQ(save("in place", folder + "/" + name), SaveOutcome::Written);
        EXPECT_EQ(readAll(folder + "/" + name), QByteArray("in place"));
    }
    EXPECT_TRUE(g_failures.empty()) << qPrintable(g_failures.empty() ? QString() : g_failures[0]);
}

// Where the new content waits in the system's temporary folder (a file in a
// read-only folder, written in place at the end), only the user can read it.
TEST_F(TextFile, ContentWaitingInTheTemporaryFolderIsPrivate)
{
    const QString folder = m_dir + "/ro";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/private.txt";
    writeFile(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    testutil::ReadOnlyFolder readOnly(folder);
    if (!readOnly.ready())
        GTEST_SKIP() << "cannot make a folder read-only here";
    const mode_t mask = ::umask(022);
    platform::FileReplacement file(path);
    EXPECT_EQ(file.prepare(), std::nullopt);
    ::umask(mask);
    ASSERT_FALSE(file.temporaryPath().isEmpty());
    EXPECT_FALSE(file.temporaryPath().startsWith(folder));
    EXPECT_EQ(identityOf(file.temporaryPath()).mode, 0600u);
    EXPECT_EQ(file.write("secret"), std::nullopt);
    EXPECT_EQ(file.commit(), std::nullopt);
    EXPECT_EQ(readAll(path), QByteArray("secret"));
    EXPECT_EQ(identityOf(path).mode, 0600u);
}

// A link that leads round in a loop (to itself, or through another link)
// names no file: saving onto it is refused, and the links stay links.
TEST_F(TextFile, LinkLoopIsRefused)
{
    const QString self = m_dir + "/self.txt";
    ASSERT_TRUE(QFile::link(self, self));
    const QString a = m_dir + "/a.txt";
    const QString b = m_dir + "/b.txt";
    ASSERT_TRUE(QFile::link(b, a));
    ASSERT_TRUE(QFile::link(a, b));
    for (const QString& path : {self, a})
        expectRefusedInBothBuilds(path, "link that leads round in a loop", "Verknüpfung, die im Kreis führt");
    for (const QString& path : {self, a, b})
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << qPrintable(path);
    EXPECT_EQ(QDir(m_dir).entryList(QDir::Files | QDir::System).size(), 3);
}

// A named pipe (or a link to one) stays what it is: saving onto it is refused.
TEST_F(TextFile, PipeIsRefused)
{
    const QString fifo = m_dir + "/pipe";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString link = m_dir + "/to-pipe";
    ASSERT_TRUE(QFile::link(fifo, link));
    for (const QString& path : {fifo, link}) {
        expectRefusedInBothBuilds(path, "pipe", "Pipe");
        EXPECT_TRUE(isFifo(fifo));
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A device node (the null device, made here) is refused the same way.
TEST_F(TextFile, DeviceIsRefused)
{
    const QString dev = m_dir + "/null";
    if (::mknod(QFile::encodeName(dev).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no right to make a device node here";
    EXPECT_EQ(save("text", dev), SaveOutcome::Failed);
    expectOneFailureNaming(dev, "device");
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(dev).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// A symbolic link keeps pointing at its file, which gets the new text.
TEST_F(TextFile, LinkWritesItsTarget)
{
    const QString real = m_dir + "/real.txt";
    writeFile(real, "old");
    const QString link = m_dir + "/link.txt";
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_EQ(save("new", link), SaveOutcome::Written);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(real), QByteArray("new"));
    // A link whose target does not exist yet creates that target.
    const QString dangling = m_dir + "/dangling.txt";
    ASSERT_TRUE(QFile::link(m_dir + "/later.txt", dangling));
    EXPECT_EQ(save("later", dangling), SaveOutcome::Written);
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(readAll(m_dir + "/later.txt"), QByteArray("later"));
    EXPECT_TRUE(g_failures.empty());
}

// Links are followed as the system follows them: a relative link is read
// from the real folder it stands in, so ".." in it goes up from there, not
// from the folder as named through a linked folder. The tree:
//   F/target.txt           an unrelated file
//   F/realdir/target.txt   the file the link names
//   F/dirlink -> realdir/sub
//   F/realdir/sub/link.txt -> ../target.txt
TEST_F(TextFile, RelativeLinkInsideALinkedFolderWritesTheFileItNames)
{
    const QString f = m_dir + "/F";
    ASSERT_TRUE(QDir().mkpath(f + "/realdir/sub"));
    ASSERT_TRUE(QDir().mkpath(f + "/other"));
    ASSERT_EQ(::symlink("realdir/sub", QFile::encodeName(f + "/dirlink").constData()), 0);
    ASSERT_EQ(::symlink("../target.txt", QFile::encodeName(f + "/realdir/sub/link.txt").constData()), 0);
    // A chain: a link in another folder leads to the link above through the linked folder.
    ASSERT_EQ(::symlink("../dirlink/link.txt", QFile::encodeName(f + "/other/chain.txt").constData()), 0);
    // A relative link whose file does not exist yet.
    ASSERT_EQ(::symlink("../later.txt", QFile::encodeName(f + "/realdir/sub/dangling.txt").constData()), 0);
    struct Case {
        const char* saved;    // the name the user gave, below F
        const char* written;  // the file that must get the text
    };
    const Case cases[] = {
        {"dirlink/link.txt", "realdir/target.txt"},
        {"other/chain.txt", "realdir/target.txt"},
        {"dirlink/../target.txt", "realdir/target.txt"},  // ".." of the real folder as well
        {"dirlink/dangling.txt", "realdir/later.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        writeFile(f + "/target.txt", "UNRELATED\r\n");
        writeFile(f + "/realdir/target.txt", "REAL\r\n");
        QFile::remove(f + "/realdir/later.txt");
        EXPECT_EQ(save("new", f + "/" + c.saved), SaveOutcome::Written);
        EXPECT_TRUE(g_failures.empty());
        g_failures.clear();
        EXPECT_EQ(readAll(f + "/" + c.written), QByteArray("new"));
        EXPECT_EQ(readAll(f + "/target.txt"), QByteArray("UNRELATED\r\n"));
        if (QByteArray(c.written) != "realdir/target.txt") {
            EXPECT_EQ(readAll(f + "/realdir/target.txt"), QByteArray("REAL\r\n"));
        }
    }
    for (const char* link : {"dirlink", "realdir/sub/link.txt", "other/chain.txt", "realdir/sub/dangling.txt"})
        EXPECT_TRUE(QFileInfo(f + "/" + link).isSymLink()) << link;
    EXPECT_EQ(QDir(f).entryList(QDir::Files), QStringList{"target.txt"});
    EXPECT_EQ(QDir(f + "/realdir").entryList(QDir::Files), (QStringList{"later.txt", "target.txt"}));
}

// A loop of linked folders names no file either.
TEST_F(TextFile, LoopOfLinkedFoldersIsRefused)
{
    ASSERT_EQ(::symlink("b", QFile::encodeName(m_dir + "/a").constData()), 0);
    ASSERT_EQ(::symlink("a", QFile::encodeName(m_dir + "/b").constData()), 0);
    ASSERT_EQ(::symlink("a/out.txt", QFile::encodeName(m_dir + "/through.txt").constData()), 0);
    for (const char* name : {"/a/out.txt", "/through.txt"})
        expectRefusedInBothBuilds(m_dir + name, "link that leads round in a loop", "Verknüpfung, die im Kreis führt");
    EXPECT_EQ(QDir(m_dir).entryList(QDir::Files | QDir::System).size(), 3);
}

// A writable file in a folder where no file can be created is written in
// place; a new file there, or a read-only one, cannot be saved. A write that
// fails part-way puts the old content back.
TEST_F(TextFile, ReadOnlyFolderWritesAnExistingFileInPlace)
{
    const QString folder = m_dir + "/ro";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/old.txt";
    const QString locked = folder + "/locked.txt";
    writeFile(path, "old content that is longer");
    writeFile(locked, "locked");
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    testutil::ReadOnlyFolder readOnly(folder);
    if (!readOnly.ready())
        GTEST_SKIP() << "cannot make a folder read-only here";

    EXPECT_EQ(save("new", path), SaveOutcome::Written);
    EXPECT_EQ(readAll(path), QByteArray("new"));
    EXPECT_TRUE(g_failures.empty());
    EXPECT_EQ(save(QString(300, QLatin1Char('y')), path), SaveOutcome::Written);
    EXPECT_EQ(readAll(path), QByteArray(300, 'y'));

    EXPECT_EQ(save("new", folder + "/fresh.txt"), SaveOutcome::Failed);
    expectOneFailureNaming(folder + "/fresh.txt");
    EXPECT_FALSE(QFileInfo::exists(folder + "/fresh.txt"));

    EXPECT_EQ(save("new", locked), SaveOutcome::Failed);
    expectOneFailureNaming(locked);
    EXPECT_EQ(readAll(locked), QByteArray("locked"));

    for (int size : {3000, 20000}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(saveOverLimit(QString(size, QLatin1Char('z')), path), SaveOutcome::Failed);
        expectOneFailureNaming(path);
        EXPECT_EQ(readAll(path), QByteArray(300, 'y'));
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"locked.txt", "old.txt"}));
}

} // namespace
