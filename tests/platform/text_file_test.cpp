/*
 * Exercises whole-file writing and reading in a scratch directory on the real disk. The tests
 * write through the file layer, then compare the bytes, the links and permissions, and often the
 * number of directory entries, which is where a leftover temporary file would show. Failing calls
 * go through error_number_of, which turns the raised error into a number to compare. For failures
 * in the middle of a write, a file layer that wraps the real one throws at a chosen step.
 */
#include "platform/text_file.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "disk_files.h"
#include "error_number.h"
#include "platform/run_time_error.h"
#include "platform/screen_named_files.h"

namespace pinaxel {
namespace {

namespace fs = std::filesystem;

using testing::content_of;
using testing::error_number_of;

using testing::entries;

class TextFile : public testing::scratch_directory {};

TEST_F(TextFile, WritesAndReplacesLeavingNoTemporaryFile) {
    write_text_file(local_files(), at("a.txt"), "old\r\n");
    write_text_file(local_files(), at("a.txt"), "new\r\n");
    EXPECT_EQ(content_of(dir / "a.txt"), "new\r\n");
    EXPECT_EQ(read_text_file(local_files(), at("a.txt")), "new\r\n");
    EXPECT_EQ(entries(dir), 1u);
}

// Names typed on the screen (code page 437) name the files in UTF-8, also through a link;
// a link to a name that cannot be typed is refused and left as it is.
TEST_F(TextFile, NamesTypedOnTheScreenAreUtf8OnDisk) {
    screen_named_files typed{local_files()};
    // In code page 437 byte 81 is u with diaeresis and 8B is i with diaeresis, so the disk names
    // hold the UTF-8 pairs C3 BC and C3 AF.
    write_text_file(typed, at("zahnrad-\x81.dat"), "design");
    EXPECT_EQ(content_of(dir / "zahnrad-\xC3\xBC.dat"), "design");
    EXPECT_EQ(read_text_file(typed, at("zahnrad-\x81.dat")), "design");
    EXPECT_EQ(entries(dir), 1u);

    fs::create_symlink("zahnrad-\xC3\xBC.dat", dir / "l\xC3\xAF.dat");
    write_text_file(typed, at("l\x8B.dat"), "through the link");
    EXPECT_TRUE(fs::is_symlink(dir / "l\xC3\xAF.dat"));
    EXPECT_EQ(content_of(dir / "zahnrad-\xC3\xBC.dat"), "through the link");

    // E2 82 AC is the euro sign, which code page 437 does not have, so the link's target has no
    // typed form even though the link's own name is plain ASCII.
    fs::create_symlink("\xE2\x82\xAC.dat", dir / "euro.dat");
    EXPECT_EQ(error_number_of([&] { write_text_file(typed, at("euro.dat"), "x"); }),
              error::bad_file_name);
    EXPECT_TRUE(fs::is_symlink(dir / "euro.dat"));
    // The design file and the two links: the refused write added nothing, not even the target of
    // the dangling link.
    EXPECT_EQ(entries(dir), 3u);
}

// Replacing a file keeps what the user set up around it: its permissions, and a symbolic
// link (relative or absolute, also through a second link) still leading to it.
TEST_F(TextFile, ReplacingKeepsPermissionsAndLinks) {
    write_text_file(local_files(), at("private.dxf"), "old");
    // Narrower than the 0644 a new file gets under the common umask 022, so a replacement that
    // took default permissions would show.
    fs::permissions(dir / "private.dxf", fs::perms::owner_read | fs::perms::owner_write);
    write_text_file(local_files(), at("private.dxf"), "new");
    EXPECT_EQ(fs::status(dir / "private.dxf").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    fs::create_directories(dir / "drawings");
    write_text_file(local_files(), at("drawings/gear.dxf"), "old");
    fs::create_symlink("drawings/gear.dxf", dir / "relative.dxf");
    // Two hops: absolute.dxf leads to relative.dxf, which leads to drawings/gear.dxf. The second
    // target is relative and counts from the directory holding the link, not from the working
    // directory.
    fs::create_symlink(dir / "relative.dxf", dir / "absolute.dxf");
    write_text_file(local_files(), at("relative.dxf"), "through the link");
    write_text_file(local_files(), at("absolute.dxf"), "through two links");
    EXPECT_TRUE(fs::is_symlink(dir / "relative.dxf"));
    EXPECT_TRUE(fs::is_symlink(dir / "absolute.dxf"));
    EXPECT_EQ(content_of(dir / "drawings/gear.dxf"), "through two links");
    // The replacement happens in the target's directory, so a leftover temporary file is looked
    // for there too.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "drawings"), {}), 1);

    // A link to nowhere is written through, as opening it would create its file.
    fs::create_symlink("drawings/new.dxf", dir / "dangling.dxf");
    write_text_file(local_files(), at("dangling.dxf"), "created");
    EXPECT_EQ(content_of(dir / "drawings/new.dxf"), "created");
}

TEST_F(TextFile, RefusesEmptyAndWildcardNamesBeforeTouchingTheDisk) {
    for (const char* name : {"", "*.*", "*.txt", "gear?.dxf"}) {
        EXPECT_EQ(error_number_of([&] { write_text_file(local_files(), name, "x"); }),
                  error::bad_file_name)
            << name;
        EXPECT_EQ(error_number_of([&] { read_text_file(local_files(), name); }),
                  error::bad_file_name)
            << name;
    }
    EXPECT_EQ(entries(dir), 0u);
}

TEST_F(TextFile, ReportsTheProgramsErrorNumbers) {
    // The system gives the same "no such file or directory" for a missing file and a missing
    // parent directory; the program keeps two numbers for them.
    EXPECT_EQ(error_number_of([&] { read_text_file(local_files(), at("missing")); }),
              error::file_not_found);
    EXPECT_EQ(error_number_of([&] { read_text_file(local_files(), at("no-dir/missing")); }),
              error::path_not_found);
    EXPECT_EQ(error_number_of([&] { write_text_file(local_files(), at("no-dir/a.txt"), "x"); }),
              error::path_not_found);
    fs::create_directory(dir / "sub");
    EXPECT_EQ(error_number_of([&] { write_text_file(local_files(), at("sub"), "x"); }),
              error::path_file_access_error);
    EXPECT_TRUE(fs::is_directory(dir / "sub"));
    EXPECT_EQ(entries(dir), 1u);  // no temporary file left behind
}

// A file system whose output fails at a chosen step; the rest goes to the real one.
class failing_files final : public testing::real_files {
public:
    enum class step { write, commit, rename };
    explicit failing_files(step s) : failing_(s) {}
    std::unique_ptr<output_file> create_new(const std::string& p) override {
        struct out final : output_file {
            std::unique_ptr<output_file> real;
            // A member of its own, because a local class has no access to the enclosing object's
            // failing_.
            step failing;
            void write(std::string_view b) override {
                // Half the bytes go to the real file before the error, as on a disk that fills up:
                // of the 12 in "a new design", passed in one piece, 6 are written. The other steps
                // also store only half, so this class suits only writes that are expected to fail.
                real->write(b.substr(0, b.size() / 2));
                if (failing == step::write) throw run_time_error(error::disk_full);
            }
            void commit() override {
                real->commit();
                // Thrown after the real commit, so the cleanup also has to remove a file that was
                // already committed.
                if (failing == step::commit) throw run_time_error(error::device_io_error);
            }
        };
        auto o = std::make_unique<out>();
        o->real = local_files().create_new(p);
        o->failing = failing_;
        return o;
    }
    void rename(const std::string& from, const std::string& to) override {
        // Thrown before the real rename, so the new contents still stand under the temporary name
        // and the target is untouched.
        if (failing_ == step::rename) throw run_time_error(error::permission_denied);
        local_files().rename(from, to);
    }

private:
    step failing_;
};

TEST_F(TextFile, AFailedWriteLeavesTheOldFileByteForByte) {
    write_text_file(local_files(), at("keep.dat"), "the old design\r\n");
    // Each step is paired with the error it throws; getting that same number back shows that the
    // cleanup does not replace the first error with one of its own.
    for (auto [s, number] : {std::pair{failing_files::step::write, error::disk_full},
                             std::pair{failing_files::step::commit, error::device_io_error},
                             std::pair{failing_files::step::rename, error::permission_denied}}) {
        failing_files files(s);
        EXPECT_EQ(error_number_of([&] { write_text_file(files, at("keep.dat"), "a new design"); }),
                  number);
        EXPECT_EQ(content_of(dir / "keep.dat"), "the old design\r\n");
        EXPECT_EQ(entries(dir), 1u);
    }
}

}  // namespace
}  // namespace pinaxel
