// The file layer on Windows (framework/files/FolderHandleWindows.cpp): the new
// file and the replacement that the program writes, what a failed write
// leaves, the folders held on the way, links refused, and the system's own
// error texts, which CTest has in French: Wine gives them in the language of
// the locale. The Linux side is tests/framework/files/test_files.cpp.
//
// Under Wine 8 some of it cannot be made, and those rows say so and are
// skipped: CreateSymbolicLinkW reports success and makes nothing, and
// FSCTL_SET_REPARSE_POINT (junctions and every other reparse point) is not
// supported. A disk that fills up needs a small volume, which
// tests/platform-windows/wine_drives.sh mounts when it may (RAVELOCK_SMALL_VOLUME).
#include <windows.h>
#include <winioctl.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/files/FolderItem.h"
#include "framework/files/TextOutputStream.h"
#include "support/FileLayerChecks.h"
#include "support/FolderSnapshot.h"
#include "support/GitSandbox.h"

using CreateMode = TextOutputStream::CreateMode;

namespace {

std::wstring Native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// base\.GitHub\FUNDING.yml, with no link below base followed.
std::shared_ptr<FolderItem> UnfollowedSponsorFile(const QString& base)
{
    return FolderItem(QDir::toNativeSeparators(base).toStdString())
        .Child(".GitHub", false)
        ->Child("FUNDING.yml", false);
}

std::shared_ptr<TextOutputStream> Create(const QString& path, CreateMode mode)
{
    return TextOutputStream::Create(FolderItem(QDir::toNativeSeparators(path).toStdString()), mode);
}

// The system's own text for an error, as FormatMessage gives it, less the
// full stop and line end that end it.
QString SystemText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = QString::fromWCharArray(text, int(length));
    LocalFree(text);
    while (message.endsWith('\n') || message.endsWith('\r') || message.endsWith('.') ||
           message.endsWith(' ')) {
        message.chop(1);
    }
    return message;
}

// A link of the given kind at path, leading to target; the empty text when
// it was made, else why it could not be.
QString MakeSymbolicLink(const QString& path, const QString& target, bool folder)
{
    const DWORD flags =
        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE | (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
    if (!CreateSymbolicLinkW(Native(path).c_str(), Native(target).c_str(), flags)) {
        return "CreateSymbolicLinkW failed: " + SystemText(GetLastError()) +
               " (Windows makes symbolic links in developer mode or for an administrator)";
    }
    if (GetFileAttributesW(Native(path).c_str()) == INVALID_FILE_ATTRIBUTES) {
        return "this system cannot make symbolic links: CreateSymbolicLinkW reports success and "
               "makes nothing (Wine 8)";
    }
    return {};
}

// Sets the reparse data on a new empty folder at path.
QString MakeReparsePoint(const QString& path, const std::vector<char>& data)
{
    if (!QDir().mkdir(path)) return "cannot make " + path;
    HANDLE folder = CreateFileW(Native(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return "cannot open " + path;
    DWORD returned = 0;
    const BOOL made =
        DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, const_cast<char*>(data.data()),
                        DWORD(data.size()), nullptr, 0, &returned, nullptr);
    const DWORD error = GetLastError();
    CloseHandle(folder);
    if (made) return {};
    QDir().rmdir(path);
    return "FSCTL_SET_REPARSE_POINT failed: " + SystemText(error) +
           (error == ERROR_NOT_SUPPORTED ? " (Wine 8 makes no reparse points)" : "");
}

template <typename Value>
void Append(std::vector<char>& data, const Value& value)
{
    const std::size_t at = data.size();
    data.resize(at + sizeof(value));
    std::memcpy(data.data() + at, &value, sizeof(value));
}

// A junction's reparse data: its tag and length, then the offsets and
// lengths of the substitute name and the print name, then both, each ended
// by a NUL.
std::vector<char> JunctionData(const QString& target)
{
    const std::wstring substitute = L"\\??\\" + Native(target);
    const std::wstring print = Native(target);
    const auto substituteBytes = WORD(substitute.size() * sizeof(wchar_t));
    const auto printBytes = WORD(print.size() * sizeof(wchar_t));
    std::vector<char> data;
    Append(data, DWORD(IO_REPARSE_TAG_MOUNT_POINT));
    Append(data, WORD(8 + substituteBytes + printBytes + 2 * sizeof(wchar_t)));
    Append(data, WORD(0));
    for (const WORD field :
         {WORD(0), substituteBytes, WORD(substituteBytes + sizeof(wchar_t)), printBytes}) {
        Append(data, field);
    }
    for (const std::wstring* name : {&substitute, &print}) {
        for (const wchar_t c : *name + L'\0') Append(data, c);
    }
    return data;
}

// The reparse data of a tag that no Microsoft product uses, in the layout
// that such tags take: the tag, its length, a GUID of its owner, its bytes.
std::vector<char> UnknownReparseData()
{
    constexpr DWORD kTag = 0x0000ABCD;
    const GUID owner = {
        0x6c0f2d3e, 0x5a1b, 0x4c7d, {0x9e, 0x21, 0x3f, 0x44, 0x8a, 0x10, 0x77, 0x05}};
    constexpr char bytes[] = "a reparse point of no known kind";
    std::vector<char> data;
    Append(data, kTag);
    Append(data, WORD(sizeof(bytes)));
    Append(data, WORD(0));
    Append(data, owner);
    Append(data, bytes);
    return data;
}

QString MakeLink(const QString& kind, const QString& path, const QString& target)
{
    if (kind == "symbolic link to a file") return MakeSymbolicLink(path, target, false);
    if (kind == "symbolic link to a folder") return MakeSymbolicLink(path, target, true);
    if (kind == "junction") return MakeReparsePoint(path, JunctionData(target));
    return MakeReparsePoint(path, UnknownReparseData());
}

// The small volume's folder, when there is one.
QString SmallVolume()
{
    const QString volume = qEnvironmentVariable("RAVELOCK_SMALL_VOLUME");
    return !volume.isEmpty() && QDir(volume).exists() ? volume : QString();
}

}  // namespace

class TestFilesWindows : public QObject {
    Q_OBJECT

private slots:
    void writesExactBytes_data() { ExactBytesRows(); }
    void writesExactBytes() { CheckExactBytes(); }
    void atomicReplaceShowsNothingBeforeClose() { CheckAtomicReplaceShowsNothingBeforeClose(); }
    void atomicReplaceFailingAtCloseKeepsWhatIsThere()
    {
        CheckAtomicReplaceFailingAtCloseKeepsWhatIsThere();
    }

    // A new file never takes the place of anything: the name's owner stays.
    void exclusiveRefusesAnExistingName_data()
    {
        QTest::addColumn<bool>("folderInTheWay");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }
    void exclusiveRefusesAnExistingName()
    {
        QFETCH(bool, folderInTheWay);
        QTemporaryDir folder;
        const QString path = folder.filePath("README.md");
        if (folderInTheWay) {
            WriteFile(path + "/inside", "kept");
        } else {
            WriteFile(path, QByteArray("old\0bytes\r\n", 11));
        }
        const auto before = FolderSnapshot(folder.path());
        try {
            Create(path, CreateMode::Exclusive);
            QFAIL("Create did not fail");
        } catch (const IOException& e) {
            QVERIFY2(!e.Message().empty(), "no message");
        }
        QCOMPARE(FolderSnapshot(folder.path()), before);
    }

    void failedWriteLeavesWhatWasThere_data()
    {
        QTest::addColumn<CreateMode>("mode");
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("exclusive") << CreateMode::Exclusive << QByteArray();
        QTest::newRow("atomic replace, new file") << CreateMode::AtomicReplace << QByteArray();
        QTest::newRow("atomic replace over a file")
            << CreateMode::AtomicReplace << QByteArray("old text\r\n");
    }
    // A disk that fills up in the middle of the text: the file that the
    // stream made is gone before the error reaches the caller, with the
    // system's reason, and an older file is untouched.
    void failedWriteLeavesWhatWasThere()
    {
        QFETCH(CreateMode, mode);
        QFETCH(QByteArray, before);
        if (SmallVolume().isEmpty()) {
            QSKIP(
                "no small volume to fill: tests/platform-windows/wine_drives.sh mounts one as "
                "root");
        }
        QTemporaryDir folder(SmallVolume() + "/XXXXXX");
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("FUNDING.yml");
        if (!before.isNull()) WriteFile(path, before);
        const auto expected = FolderSnapshot(folder.path());
        auto stream = Create(path, mode);
        stream->Write("12345678");
        try {
            // More than the whole volume holds.
            stream->Write(std::string(4 << 20, 'x'));
            stream->Close();
            QFAIL("the volume took it all");
        } catch (const IOException& e) {
            QCOMPARE(e.ErrorNumber(), int(ERROR_DISK_FULL));
            QCOMPARE(QString::fromStdString(e.Message()), SystemText(ERROR_DISK_FULL));
        }
        QCOMPARE(FolderSnapshot(folder.path()), expected);
    }

    void linksAreRefused_data()
    {
        QTest::addColumn<CreateMode>("mode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        for (const auto& [name, mode] : {std::pair{"exclusive", CreateMode::Exclusive},
                                         std::pair{"atomic replace", CreateMode::AtomicReplace}}) {
            QTest::addRow("%s, symbolic link to a file", name) << mode << "symbolic link to a file"
                                                               << ".GitHub/FUNDING.yml"
                                                               << "dir/FUNDING.yml";
            QTest::addRow("%s, dangling symbolic link", name) << mode << "symbolic link to a file"
                                                              << ".GitHub/FUNDING.yml"
                                                              << "dir/missing";
            QTest::addRow("%s, symbolic link to a folder", name)
                << mode << "symbolic link to a folder"
                << ".GitHub"
                << "dir";
            QTest::addRow("%s, junction", name) << mode << "junction"
                                                << ".GitHub"
                                                << "dir";
            QTest::addRow("%s, other reparse point", name) << mode << "other reparse point"
                                                           << ".GitHub"
                                                           << "dir";
        }
    }
    // .GitHub\FUNDING.yml taken without following links, where one of them
    // is a link or another reparse point that leads outside: it is itself,
    // Create says so, and nothing changes.
    void linksAreRefused()
    {
        QFETCH(CreateMode, mode);
        QFETCH(QString, kind);
        QFETCH(QString, link);
        QFETCH(QString, target);
        QTemporaryDir folder;
        const QString outside = folder.filePath("outside");
        WriteFile(outside + "/dir/FUNDING.yml", "theirs");
        const QString base = folder.filePath("base");
        if (link != ".GitHub") QVERIFY(QDir().mkpath(base + "/.GitHub"));
        QVERIFY(QDir().mkpath(base));
        if (const QString why = MakeLink(kind, base + '/' + link, outside + '/' + target);
            !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        const auto before = FolderSnapshot(folder.path());
        const std::string name = QFileInfo(link).fileName().toStdString();
        const FolderItem linkItem(QDir::toNativeSeparators(base + '/' + link).toStdString(),
                                  FolderItem::PathModes::Native, false);
        QVERIFY(linkItem.IsAlias());
        QVERIFY(linkItem.Exists());
        try {
            TextOutputStream::Create(*UnfollowedSponsorFile(base), mode)->Write("custom: [x]");
            QFAIL("Create did not fail");
        } catch (const IOException& e) {
            QCOMPARE(e.Message(),
                     "\"" + name + "\" is a link, and files are never written through a link.");
        }
        QCOMPARE(FolderSnapshot(folder.path()), before);
        // Removing the link removes the link alone.
        linkItem.Remove();
        QVERIFY(!linkItem.Exists());
        QCOMPARE(FileContent(outside + "/dir/FUNDING.yml"), QByteArray("theirs"));
    }

    void foldersOnTheWayAreHeld_data()
    {
        QTest::addColumn<CreateMode>("mode");
        QTest::addColumn<QString>("moved");
        for (const auto& [name, mode] : {std::pair{"exclusive", CreateMode::Exclusive},
                                         std::pair{"atomic replace", CreateMode::AtomicReplace}}) {
            QTest::addRow("%s, .GitHub", name) << mode << "base/.GitHub";
            QTest::addRow("%s, the chosen folder", name) << mode << "base";
        }
    }
    // While the stream is open, no folder on its way can be renamed, so none can be swapped for a
    // junction that would lead the replacement's rename outside: Windows refuses, as the folders
    // are held without sharing their deletion. The text lands where it was meant to.
    void foldersOnTheWayAreHeld()
    {
        QFETCH(CreateMode, mode);
        QFETCH(QString, moved);
        QTemporaryDir folder;
        const QString base = folder.filePath("base");
        QVERIFY(QDir().mkpath(base + "/.GitHub"));
        const QString path = folder.filePath(moved);
        auto stream = TextOutputStream::Create(*UnfollowedSponsorFile(base), mode);
        const BOOL renamed = MoveFileW(Native(path).c_str(), Native(path + "-moved").c_str());
        const DWORD renameError = GetLastError();
        stream->Write("custom: [x]");
        stream->Close();
        stream.reset();
        QVERIFY2(!renamed, "the folder was renamed while the stream was open");
        QCOMPARE(renameError, DWORD(ERROR_SHARING_VIOLATION));
        QCOMPARE(FileContent(base + "/.GitHub/FUNDING.yml"), QByteArray("custom: [x]"));
        // Once the stream is gone, the folders are free again.
        QVERIFY(MoveFileW(Native(path).c_str(), Native(path + "-moved").c_str()));
    }

    void folderErrorsCarryTheSystemText_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::newRow("create inside a missing folder")
            << "create"
            << "missing/.GitHub" << int(ERROR_FILE_NOT_FOUND);
        QTest::newRow("create over a file") << "create"
                                            << "file" << int(ERROR_ALREADY_EXISTS);
        QTest::newRow("remove a missing item") << "remove"
                                               << "missing" << int(ERROR_FILE_NOT_FOUND);
        QTest::newRow("remove a full folder") << "remove"
                                              << "full" << int(ERROR_DIR_NOT_EMPTY);
    }
    void folderErrorsCarryTheSystemText()
    {
        QFETCH(QString, operation);
        QFETCH(QString, name);
        QFETCH(int, error);
        QTemporaryDir folder;
        WriteFile(folder.filePath("file"), "x");
        WriteFile(folder.filePath("full/inside"), "x");
        const FolderItem item(QDir::toNativeSeparators(folder.filePath(name)).toStdString());
        try {
            operation == "create" ? item.CreateFolder() : item.Remove();
            QFAIL("no exception");
        } catch (const IOException& e) {
            QCOMPARE(e.ErrorNumber(), error);
            QCOMPARE(QString::fromStdString(e.Message()), SystemText(DWORD(error)));
        }
    }

    // Windows ignores letter case: the sponsor folder of another case is the
    // one found, and the file goes into it.
    void namesIgnoreLetterCase()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(".github"));
        const FolderItem base(QDir::toNativeSeparators(folder.path()).toStdString());
        QVERIFY(base.Child(".GitHub", false)->Exists());
        auto stream =
            TextOutputStream::Create(*UnfollowedSponsorFile(folder.path()), CreateMode::Exclusive);
        stream->Write("custom: [x]");
        stream->Close();
        QCOMPARE(FolderEntries(folder.path()), QStringList{".github"});
        QCOMPARE(FileContent(folder.filePath(".github/FUNDING.yml")), QByteArray("custom: [x]"));
    }
};

QTEST_GUILESS_MAIN(TestFilesWindows)
#include "test_files_windows.moc"
