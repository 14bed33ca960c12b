// Names that are not plain files, and writes that are cut short: the readers and the
// writer of the file layer on the real disk. Whatever stands at the name stays as it was,
// no temporary file is left beside it, and the failure is the program's error number.

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "disk_files.h"
#include "error_number.h"
#include "platform/run_time_error.h"
#include "platform/text_file.h"
#include "platform/text_input.h"

namespace pinaxel {
namespace {

namespace fs = std::filesystem;

using testing::content_of;
using testing::entries;
using testing::error_number_of;

// A FIFO without a writer: an open that waits for one never returns.
void make_fifo(const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }
void make_file(const fs::path& p, const std::string& bytes) {
    write_text_file(local_files(), p.string(), bytes);
}

class UnusualFiles : public testing::scratch_directory {
protected:
    void file(const std::string& name, const std::string& bytes) { make_file(dir / name, bytes); }
    // The kind of each entry and the bytes of each regular file, to compare before and after.
    std::vector<std::string> state() const {
        std::vector<std::string> s;
        for (const auto& e : fs::directory_iterator(dir)) {
            const auto kind = fs::symlink_status(e.path()).type();
            std::string entry = e.path().filename().string();
            entry += ':';
            entry += std::to_string(int(kind));
            if (kind == fs::file_type::regular) entry += ':' + content_of(e.path());
            s.push_back(entry);
        }
        std::sort(s.begin(), s.end());
        return s;
    }
};

struct unusual_name {
    const char* what;
    std::function<void(const fs::path&)> make;  // makes "it" in the scratch directory
    const char* path = "it";                    // the name given to the reader or writer
};

// What is at a name and is no regular file, for readers and writers alike.
std::vector<unusual_name> not_regular_files() {
    return {
        {"a FIFO", [](const fs::path& d) { make_fifo(d / "it"); }},
        {"a directory", [](const fs::path& d) { fs::create_directory(d / "it"); }},
        {"a link to a FIFO",
         [](const fs::path& d) {
             make_fifo(d / "pipe");
             fs::create_symlink("pipe", d / "it");
         }},
        {"a link to a directory",
         [](const fs::path& d) {
             fs::create_directory(d / "d");
             fs::create_symlink("d", d / "it");
         }},
        {"a loop of links",
         [](const fs::path& d) {
             fs::create_symlink("other", d / "it");
             fs::create_symlink("it", d / "other");
         }},
    };
}

// What readers refuse before reading a byte, each at "it" unless a path is given.
TEST_F(UnusualFiles, ReadersOpenOnlyRegularFiles) {
    std::vector<unusual_name> cases = not_regular_files();
    cases.push_back({"a device that never ends", [](const fs::path&) {}, "/dev/zero"});
    cases.push_back({"a link to /dev/zero",
                     [](const fs::path& d) { fs::create_symlink("/dev/zero", d / "it"); }});
    for (const unusual_name& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(dir);
        const std::string path = c.path[0] == '/' ? c.path : at(c.path);
        const auto before = state();
        EXPECT_EQ(error_number_of([&] { read_text_file(local_files(), path); }),
                  error::path_file_access_error)
            << c.what;
        EXPECT_EQ(error_number_of([&] { open_text_input(path); }), error::path_file_access_error)
            << c.what;
        EXPECT_EQ(state(), before) << c.what;
    }
}

// A file beyond the cap is refused from its size alone (this one is sparse: nothing of it
// is on the disk, and it would take seconds and gigabytes to read).
TEST_F(UnusualFiles, AFileLargerThanAnyDesignIsNotRead) {
    const int fd = ::open(at("huge").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(largest_readable_file + 1)), 0);
    ::close(fd);
    EXPECT_EQ(error_number_of([&] { read_text_file(local_files(), at("huge")); }),
              error::out_of_memory);
}

// What a writer leaves as it is. A device node can only be made by the superuser; anyone
// else gets a link to /dev/null, which the writer must not replace either.
TEST_F(UnusualFiles, WritersRefuseWhatIsNotARegularFileOfOneName) {
    std::vector<unusual_name> cases = not_regular_files();
    cases.insert(cases.end(),
                 {
                     {"a device node",
                      [](const fs::path& d) {
                          if (::mknod((d / "it").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                              fs::create_symlink("/dev/null", d / "it");
                      }},
                     {"a link to itself",
                      [](const fs::path& d) { fs::create_symlink("it", d / "it"); }},
                     {"a file with a second hard link",
                      [](const fs::path& d) {
                          make_file(d / "it", "the old design");
                          fs::create_hard_link(d / "it", d / "second name");
                      }},
                     {"a link to a file with a second hard link",
                      [](const fs::path& d) {
                          make_file(d / "f", "the old design");
                          fs::create_hard_link(d / "f", d / "second name");
                          fs::create_symlink("f", d / "it");
                      }},
                 });
    for (const unusual_name& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(dir);
        const auto before = state();
        EXPECT_EQ(error_number_of([&] { write_text_file(local_files(), at("it"), "new"); }),
                  error::path_file_access_error)
            << c.what;
        EXPECT_EQ(state(), before) << c.what;
    }
    EXPECT_EQ(fs::hard_link_count(dir / "f"), 2u);
}

// The temporary file has the target's permission bits while it is written, whatever the
// umask would take away, and the target keeps them.
TEST_F(UnusualFiles, TheNewContentsAreNeverMoreExposedThanTheOld) {
    const mode_t old_umask = ::umask(022);
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0666}, mode_t{0604}}) {
        file("it", "old");
        ASSERT_EQ(::chmod(at("it").c_str(), mode), 0);
        std::vector<mode_t> while_written;
        write_text_file(local_files(), at("it"), [&](const text_piece_writer& put) {
            put("new");
            for (const auto& e : fs::directory_iterator(dir)) {
                struct stat st {};
                if (e.path().filename() != "it" && ::stat(e.path().c_str(), &st) == 0)
                    while_written.push_back(st.st_mode & 0777);
            }
        });
        struct stat st {};
        ASSERT_EQ(::stat(at("it").c_str(), &st), 0);
        EXPECT_EQ(while_written, std::vector<mode_t>{mode}) << std::oct << mode;
        EXPECT_EQ(st.st_mode & 0777, mode) << std::oct << mode;
        EXPECT_EQ(content_of(dir / "it"), "new");
    }
    ::umask(old_umask);
}

TEST_F(UnusualFiles, TheSuperuserReplacingAnotherUsersFileKeepsItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file away";
    file("it", "old");
    ASSERT_EQ(::chown(at("it").c_str(), 4321, 4322), 0);
    write_text_file(local_files(), at("it"), "new");
    struct stat st {};
    ASSERT_EQ(::stat(at("it").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(content_of(dir / "it"), "new");
}

// The temporary name does not grow with the target's: every name the system allows in a
// directory (255 bytes) can be written.
TEST_F(UnusualFiles, TheLongestNamesAreWritten) {
    for (const std::size_t length : {std::size_t{242}, std::size_t{255}}) {
        const std::string name(length, 'g');
        write_text_file(local_files(), at(name), "design");
        write_text_file(local_files(), at(name), "replaced");
        EXPECT_EQ(read_text_file(local_files(), at(name)), "replaced") << length;
        fs::remove(dir / name);
    }
    EXPECT_EQ(error_number_of([&] {
                  write_text_file(local_files(), at(std::string(256, 'g')), "x");
              }),
              error::bad_file_name);
    EXPECT_EQ(entries(dir), 0u);
}

// A write is ended from outside in a child process that holds its temporary file open.
class CutShortWrite : public UnusualFiles {
protected:
    // Runs `before` and then a write of "new" to "it" in a child; the write waits, once it
    // has begun, until a signal ends the child or SIGUSR1 lets the write go on. Returns the
    // child's wait status after `sig` (and then, when `then_go_on`, SIGUSR1). A child whose
    // write went on ends with 0, or with 9 when the write left SIGHUP other than it found it.
    int status_after(
        int sig, const std::function<void()>& before = [] {}, bool then_go_on = false) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            // SIGUSR1 is held back but for the wait itself, so that none is missed.
            std::signal(SIGUSR1, [](int) { go_on = 1; });
            sigset_t usr1, waiting;
            sigemptyset(&usr1);
            sigaddset(&usr1, SIGUSR1);
            ::sigprocmask(SIG_BLOCK, &usr1, &waiting);
            sigdelset(&waiting, SIGUSR1);
            before();
            struct sigaction hangup_before {};
            ::sigaction(SIGHUP, nullptr, &hangup_before);
            try {
                write_text_file(local_files(), at("it"), [&](const text_piece_writer& put) {
                    put("new");
                    (void)!::write(ready[1], "r", 1);
                    while (!go_on) ::sigsuspend(&waiting);
                });
            } catch (const run_time_error& e) {
                ::_exit(e.number());
            }
            struct sigaction hangup_after {};
            ::sigaction(SIGHUP, nullptr, &hangup_after);
            ::_exit(hangup_after.sa_handler == hangup_before.sa_handler ? 0 : 9);
        }
        ::close(ready[1]);
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::kill(child, sig);
        if (then_go_on) ::kill(child, SIGUSR1);
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }
    static inline volatile std::sig_atomic_t go_on = 0;
};

TEST_F(CutShortWrite, EndingSignalsRemoveTheTemporaryFile) {
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        file("it", "old");
        const int status = status_after(sig);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig;
        EXPECT_EQ(content_of(dir / "it"), "old") << sig;
        EXPECT_EQ(entries(dir), 1u) << sig;
    }
    // Once a write has ended, every signal takes its old action again.
    file("it", "new");
    for (const int sig : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ}) {
        struct sigaction now {};
        ::sigaction(sig, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << sig;
    }
}

// Under nohup a hangup is ignored, and it stays ignored while a file is written: the
// terminal closing does not cost the save.
TEST_F(CutShortWrite, AnIgnoredHangupDoesNotEndTheWrite) {
    file("it", "old");
    const int status = status_after(
        SIGHUP, [] { std::signal(SIGHUP, SIG_IGN); }, true);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(content_of(dir / "it"), "new");
    EXPECT_EQ(entries(dir), 1u);
}

// The interactive program's own handler (it puts the terminal back) still runs after the
// temporary file went.
void exit_with_7(int) { ::_exit(7); }
TEST_F(CutShortWrite, TheProgramsOwnHandlerStillRuns) {
    file("it", "old");
    const int status = status_after(SIGTERM, [] { std::signal(SIGTERM, exit_with_7); });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    EXPECT_EQ(content_of(dir / "it"), "old");
    EXPECT_EQ(entries(dir), 1u);
}

// A file-size limit does not end the program: the write fails as a full disk would.
TEST_F(CutShortWrite, AFileSizeLimitIsADiskFull) {
    file("it", "old");
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(error_number_of([&] {
            write_text_file(local_files(), at("it"), std::string(10000, 'x'));
        }));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == error::disk_full) << status;
    EXPECT_EQ(content_of(dir / "it"), "old");
    EXPECT_EQ(entries(dir), 1u);
}

}  // namespace
}  // namespace pinaxel
