#include "text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvex {
namespace {

namespace fs = std::filesystem;

// A fresh, empty folder of the test's own.
class TextFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("orvex_text_file_test_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string contentOf(const fs::path& file) const
    {
        const auto read = readTextFile(file, 1 << 20);
        EXPECT_TRUE(std::holds_alternative<std::string>(read)) << std::get<FileError>(read).reason;
        return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "";
    }

    int entriesInFolder() const
    {
        return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    // Runs `write` in a child process as a user of no rights, where it must
    // return true. Without the right to make a file in `probeIn` every write
    // there is refused and a test would show nothing, so the test skips.
    static constexpr uid_t Nobody = 65534;
    enum class AsNobody { Passed, Failed, CannotReach };
    static AsNobody asNobody(const fs::path& probeIn, const std::function<bool()>& write)
    {
        const pid_t child = fork();
        if (child < 0)
            return AsNobody::Failed;
        constexpr int CannotReach = 2;
        if (child == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
                _exit(1);
            const fs::path probe = probeIn / "probe";
            const int made = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (made < 0 || close(made) != 0 || unlink(probe.c_str()) != 0)
                _exit(CannotReach);
            _exit(write() ? 0 : 1);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return AsNobody::Failed;
        if (WEXITSTATUS(status) == CannotReach)
            return AsNobody::CannotReach;
        return WEXITSTATUS(status) == 0 ? AsNobody::Passed : AsNobody::Failed;
    }

    fs::path folder;
};

TEST_F(TextFileTest, WritesANewFileAndReplacesAnOldOneWhole)
{
    const fs::path file = folder / "sweep.csv";
    EXPECT_FALSE(writeFileAtomically(file, "first, longer content\n"));
    EXPECT_EQ(contentOf(file), "first, longer content\n");
    EXPECT_FALSE(writeFileAtomically(file, std::string("second\0binary", 13)));
    EXPECT_EQ(contentOf(file), std::string("second\0binary", 13));
    EXPECT_EQ(entriesInFolder(), 1) << "no temporary file is left beside it";
}

TEST_F(TextFileTest, AFailedWriteLeavesNothingBehind)
{
    const auto missingFolder = writeFileAtomically(folder / "no such folder" / "sweep.csv", "x");
    ASSERT_TRUE(missingFolder);
    EXPECT_EQ(missingFolder->reason, "No such file or directory");

    // The target is a folder, named as it is or through a link.
    fs::create_directory(folder / "taken.csv");
    fs::create_directory(folder / "taken.csv" / "inside");
    fs::create_directory_symlink("taken.csv", folder / "link.csv");
    for (const char* name : {"taken.csv", "link.csv", "taken.csv/."}) {
        SCOPED_TRACE(name);
        const auto failed = writeFileAtomically(folder / name, "x");
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->reason, "it is a folder, not a file");
    }
    EXPECT_TRUE(fs::is_directory(folder / "taken.csv"));
    EXPECT_EQ(entriesInFolder(), 2) << "no temporary file is left";
}

// A link to a file not made yet is written through: the file is made where
// the link points, and the link stays.
TEST_F(TextFileTest, ALinkToAFileNotMadeYetIsWrittenThrough)
{
    fs::create_directory(folder / "data");
    fs::create_symlink("data/new.csv", folder / "link.csv"); // relative to the link's folder
    EXPECT_FALSE(writeFileAtomically(folder / "link.csv", "1,2\n"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
    EXPECT_EQ(contentOf(folder / "data" / "new.csv"), "1,2\n");
}

// A file its owner made read-only is refused, though the folder would let a
// new file be renamed over it. Root may write anything, so as root the
// write is tried by a user of no rights, in a child process.
TEST_F(TextFileTest, AReadOnlyFileIsNotReplaced)
{
    const fs::path file = folder / "kept.csv";
    std::ofstream(file) << "keep\n";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::all);
    const auto refused = [&file] {
        const auto failed = writeFileAtomically(file, "new\n");
        return failed && failed->reason == "Permission denied";
    };
    if (geteuid() != 0) {
        EXPECT_TRUE(refused());
    } else {
        const AsNobody result = asNobody(folder, refused);
        if (result == AsNobody::CannotReach)
            GTEST_SKIP() << "a user of no rights cannot reach " << folder;
        EXPECT_EQ(result, AsNobody::Passed);
    }
    EXPECT_EQ(contentOf(file), "keep\n");
    EXPECT_EQ(entriesInFolder(), 1);
}

// A file with other names (hard links) is one file: every name shows the
// new content, and no name is left with the old.
TEST_F(TextFileTest, AFileWithOtherNamesStaysOneFile)
{
    const fs::path file = folder / "sweep.csv";
    std::ofstream(file) << "old, longer content\n";
    fs::create_hard_link(file, folder / "also.csv");
    EXPECT_FALSE(writeFileAtomically(file, "new\n"));
    EXPECT_EQ(contentOf(folder / "also.csv"), "new\n");
    EXPECT_EQ(contentOf(file), "new\n");
    EXPECT_EQ(entriesInFolder(), 2);
}

// A replaced file keeps its owner and group as well as its mode: a file
// shared through its group stays readable to that group.
TEST_F(TextFileTest, AReplacedFileKeepsItsOwnerAndGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user takes root";
    const fs::path file = folder / "shared.csv";
    std::ofstream(file) << "old\n";
    ASSERT_EQ(chown(file.c_str(), Nobody, Nobody), 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(writeFileAtomically(file, "new\n"));
    struct stat now {};
    ASSERT_EQ(stat(file.c_str(), &now), 0);
    EXPECT_EQ(now.st_uid, Nobody);
    EXPECT_EQ(now.st_gid, Nobody);
    EXPECT_EQ(now.st_mode & 07777, 0640u);
    EXPECT_EQ(contentOf(file), "new\n");
}

// Where a new file cannot take the old one's place (the writer may not give
// it the owner, or may not make files in the folder) the file the writer
// may write is written over in place, and stays its owner's.
TEST_F(TextFileTest, AFileThatCannotBeReplacedIsWrittenInPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "files of another user take root to make";
    struct Case {
        const char* name;
        fs::perms folderRights;
        fs::perms fileRights;
    } const cases[] = {
        {"another user's file, written through its group", fs::perms::all,
         fs::perms::owner_all | fs::perms::group_read | fs::perms::group_write},
        {"a folder that takes no new file", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
             fs::perms::others_read | fs::perms::others_write},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path inner = folder / "inner";
        fs::remove_all(inner);
        fs::create_directory(inner);
        const fs::path file = inner / "sweep.csv";
        std::ofstream(file) << "old, longer content\n";
        ASSERT_EQ(chown(file.c_str(), 0, Nobody), 0);
        fs::permissions(file, c.fileRights);
        fs::permissions(inner, c.folderRights);
        fs::permissions(folder, fs::perms::all);
        const AsNobody result = asNobody(folder, [&file] { return !writeFileAtomically(file, "newer\n"); });
        if (result == AsNobody::CannotReach)
            GTEST_SKIP() << "a user of no rights cannot reach " << folder;
        EXPECT_EQ(result, AsNobody::Passed);
        EXPECT_EQ(contentOf(file), "newer\n");
        struct stat now {};
        ASSERT_EQ(stat(file.c_str(), &now), 0);
        EXPECT_EQ(now.st_uid, 0u);
        EXPECT_EQ(now.st_gid, Nobody);
        EXPECT_EQ(std::distance(fs::directory_iterator(inner), fs::directory_iterator()), 1);
    }
}

// A name for a descriptor (3>>log, then /dev/fd/3) is written through the
// descriptor: what the file held stays, as the shell's ">>" asked.
TEST_F(TextFileTest, ADescriptorByNameIsWrittenAsItStands)
{
    const fs::path log = folder / "log.txt";
    for (const std::string folderOfDescriptors : {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/"}) {
        SCOPED_TRACE(folderOfDescriptors);
        std::ofstream(log) << "earlier\n";
        const int fd = open(log.c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(fd, 0);
        EXPECT_FALSE(writeFileAtomically(folderOfDescriptors + std::to_string(fd), "1,2\n"));
        close(fd);
        EXPECT_EQ(contentOf(log), "earlier\n1,2\n");
        EXPECT_EQ(entriesInFolder(), 1);
    }
}

// In a folder anyone may write to but only owners delete from (as /tmp), a
// link of a third user is not followed, as the system itself refuses: it
// could send the output anywhere. Making one takes root.
TEST_F(TextFileTest, AnotherUsersLinkInASharedFolderIsNotFollowed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user takes root";
    constexpr uid_t FolderOwner = 65534;
    constexpr uid_t LinkOwner = 65533;
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(chown(shared.c_str(), FolderOwner, FolderOwner), 0);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path aim = folder / "aim.csv";
    fs::create_symlink(aim, shared / "out.csv");
    ASSERT_EQ(lchown((shared / "out.csv").c_str(), LinkOwner, LinkOwner), 0);
    const auto failed = writeFileAtomically(shared / "out.csv", "x\n");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->reason, "Permission denied");
    EXPECT_FALSE(fs::exists(aim));

    ASSERT_EQ(lchown((shared / "out.csv").c_str(), FolderOwner, FolderOwner), 0);
    EXPECT_FALSE(writeFileAtomically(shared / "out.csv", "x\n")) << "the folder owner's link is followed";
    EXPECT_EQ(contentOf(aim), "x\n");
}

// A pipe is written into, not replaced by a file: its reader gets the text.
TEST_F(TextFileTest, APipeIsWrittenIntoAndStaysAPipe)
{
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opened for reading first, without waiting for a writer, so that
    // opening it for writing does not wait either.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(writeFileAtomically(pipe, "1,2,3\n"));
    char buffer[16] = {};
    const ssize_t got = read(reader, buffer, sizeof buffer);
    close(reader);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0), "1,2,3\n");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(entriesInFolder(), 1);
}

TEST_F(TextFileTest, ReadingNamesWhatIsWrong)
{
    struct Case {
        const char* name;
        fs::path file;
        const char* reason;
    };
    std::ofstream(folder / "big.json") << std::string(101, 'x');
    const Case cases[] = {
        {"missing", folder / "missing.json", "No such file or directory"},
        {"a folder", folder, "it is a folder, not a file"},
        {"too big", folder / "big.json", "larger than 100 bytes"},
    };
    for (const Case& c : cases) {
        const auto read = readTextFile(c.file, 100);
        ASSERT_TRUE(std::holds_alternative<FileError>(read)) << c.name;
        EXPECT_EQ(std::get<FileError>(read).reason, c.reason) << c.name;
    }
}

} // namespace
} // namespace orvex
