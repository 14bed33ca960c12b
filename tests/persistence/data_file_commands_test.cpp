/*
 * Checks saving and loading a design with savedata and loaddata, using a scripted user whose
 * answers are set beforehand and whose questions and messages are recorded. A refused save returns
 * false and a refused load an empty optional, and the tests look at the message as well as at what
 * is left under the name. The first tests use an in-memory map of names to contents, where a full
 * disk is a flag; the DiskDataFile tests meet real directories, links, FIFOs and permissions.
 */
#include "persistence/data_file_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <utility>

#include "support/scripted_interaction.h"
#include "persistence/configuration.h"
#include "persistence/design_fixture.h"
#include "platform/disk_files.h"
#include "platform/memory_files.h"

namespace pinaxel {
namespace {

using testing::memory_files;
using testing::scripted_interaction;
using testing::small_design;

using messages = std::vector<std::string>;

// One scripted_interaction serves all three saves, so its record builds up: the first save asks
// nothing and the second adds the one question. The closing check on messages shows that a
// declined overwrite returns false without being reported as an error.
TEST(SaveData, AsksBeforeReplacingAFileAndKeepsItOnNo) {
    memory_files files;
    scripted_interaction io;
    EXPECT_TRUE(savedata(files, "gear.dat", small_design(), io));
    EXPECT_TRUE(io.questions.empty());
    EXPECT_EQ(files.files.at("gear.dat"), data_file_text(small_design()));

    files.files["gear.dat"] = "the old design";
    EXPECT_FALSE(savedata(files, "gear.dat", small_design(), io));  // No, the default
    EXPECT_EQ(io.questions, messages{"File already exists. Overwrite?"});
    EXPECT_EQ(files.files.at("gear.dat"), "the old design");

    io.answers = {true};
    EXPECT_TRUE(savedata(files, "gear.dat", small_design(), io));
    EXPECT_EQ(files.files.at("gear.dat"), data_file_text(small_design()));
    EXPECT_TRUE(io.messages.empty());
}

TEST(SaveData, AFailedWriteShowsItsErrorAndLeavesTheOldFile) {
    struct failure {
        const char* name;
        bool read_only, disk_full;
        const char* message;
    };
    const failure cases[] = {
        {"*.*", false, false, " 64 Bad file name"},
        {"", false, false, " 64 Bad file name"},
        {"gear?.dat", false, false, " 64 Bad file name"},
        {"gear.dat", true, false, " 70 Permission denied"},
        {"gear.dat", false, true, " 61 Disk full"},
    };
    for (const failure& c : cases) {
        memory_files files;
        files.files["gear.dat"] = "the old design";
        if (c.read_only) files.read_only.insert("gear.dat");
        files.disk_full = c.disk_full;
        scripted_interaction io;
        // Yes is scripted so that a false result comes from the failure under test and not from a
        // declined overwrite.
        io.answers = {true};
        EXPECT_FALSE(savedata(files, c.name, small_design(), io)) << c.name;
        EXPECT_EQ(io.messages, messages{c.message}) << c.name;
        // The whole map is compared, so a partly written or temporary file left beside gear.dat
        // would fail too.
        EXPECT_EQ(files.files, (std::map<std::string, std::string>{{"gear.dat", "the old design"}}))
            << c.name;
    }
}

TEST(LoadData, ReadsTheWholeDesign) {
    memory_files files;
    files.files["gear.dat"] = data_file_text(small_design());
    scripted_interaction io;
    const std::optional<data_file> read = loaddata(files, "gear.dat", io);
    ASSERT_TRUE(read);
    EXPECT_EQ(data_file_text(*read), files.files.at("gear.dat"));
    EXPECT_TRUE(io.messages.empty());
}

TEST(LoadData, RefusesWhatIsNotACompleteDataFile) {
    const std::string good = data_file_text(small_design());
    struct refusal {
        const char* name;
        std::string content;
        const char* message;
    };
    // The quoted tag and its CR LF take 7 + 2 = 9 characters, so good.substr(9) keeps all that
    // follows and only the version changes. The *.* entry holds a good file, so the name alone
    // causes its refusal. An empty file counts as the wrong kind of file, not as one that ends
    // early.
    const refusal cases[] = {
        {"missing.dat", "", "missing.dat not found"},
        {"*.*", good, " 64 Bad file name"},
        {"gear.dat", "\"px111\"\r\n" + good.substr(9), "not a Pinaxel version 1.12 data file"},
        {"gear.dat", "", "not a Pinaxel version 1.12 data file"},
        {"gear.dat", good.substr(0, good.size() / 2), " 62 Input past end of file"},
        {"gear.dat", "\"px112\"\r\n-1\r\nabc\r\n", " 13 Type mismatch"},
    };
    for (const refusal& c : cases) {
        memory_files files;
        // Even an entry with empty content would exist as a file, so missing.dat is kept out of
        // the map.
        if (std::string(c.name) != "missing.dat") files.files[c.name] = c.content;
        scripted_interaction io;
        EXPECT_FALSE(loaddata(files, c.name, io)) << c.name;
        EXPECT_EQ(io.messages, messages{c.message}) << c.name;
    }
}

// The same paths on the real disk: a directory in place of a file, and a read-only file,
// which only a user who is not the superuser is kept from replacing.
class DiskDataFile : public testing::scratch_directory {
protected:
    void SetUp() override {
        scratch_directory::SetUp();
        std::filesystem::create_directories(dir / "sub");
    }
    void TearDown() override {
        // The owner gets full rights on dir back before the base class tears down, in case a test
        // restricted them.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        scratch_directory::TearDown();
    }
};

TEST_F(DiskDataFile, ADirectoryIsNoDataFile) {
    scripted_interaction io;
    io.answers = {true};
    const std::string sub = (dir / "sub").string();
    EXPECT_FALSE(loaddata(local_files(), sub, io));
    EXPECT_FALSE(savedata(local_files(), sub, small_design(), io));
    EXPECT_EQ(io.messages, (messages{" 75 Path/File access error", " 75 Path/File access error"}));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
}

// Names that are no file, also at the end of a link: nothing blocks or reads for ever, the
// load and the save are refused with 75, the settings are what a missing px112.cfg gives,
// and the name is left as it was.
TEST_F(DiskDataFile, WhatIsNotAFileIsNeitherLoadedNorReplaced) {
    namespace fs = std::filesystem;
    const configuration without_file =
        startup_configuration(local_files(), (dir / "none").string());
    // Each text is both the name made in dir and the label shown on a failure. Opening a FIFO to
    // read waits for a writer and /dev/zero has no end, so a plain open and read would hang.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to a FIFO",
         [](const fs::path& p) {
             // The FIFO takes the link's name plus .fifo. The link's target is relative, so it is
             // resolved in the directory that holds the link.
             ASSERT_EQ(::mkfifo((p.string() + ".fifo").c_str(), 0600), 0);
             fs::create_symlink(p.filename().string() + ".fifo", p);
         }},
        {"a link to the zero device",
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
    };
    for (const auto& [what, make] : cases) {
        const fs::path name = dir / what;
        make(name);
        // symlink_status does not follow the name, so the kind is a FIFO in the first case and a
        // symlink in the others, even for the link to itself. A save that put a regular file there
        // would change it.
        const fs::file_type kind = fs::symlink_status(name).type();
        scripted_interaction io;
        io.answers = {true};
        EXPECT_FALSE(loaddata(local_files(), name.string(), io)) << what;
        EXPECT_FALSE(savedata(local_files(), name.string(), small_design(), io)) << what;
        EXPECT_EQ(io.messages,
                  (messages{" 75 Path/File access error", " 75 Path/File access error"}))
            << what;
        EXPECT_EQ(startup_configuration(local_files(), name.string()), without_file) << what;
        EXPECT_EQ(fs::symlink_status(name).type(), kind) << what;
    }
}

TEST_F(DiskDataFile, AReadOnlyFileIsNotReplaced) {
    const std::filesystem::path target = dir / "gear.dat";
    std::ofstream(target) << "the old design";
    // Only the file loses its write permission; dir stays writable, so the refusal has to come
    // from the file's own mode.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    if (::access(target.c_str(), W_OK) == 0) GTEST_SKIP() << "the superuser may write anything";
    scripted_interaction io;
    io.answers = {true};
    EXPECT_FALSE(savedata(local_files(), target.string(), small_design(), io));
    EXPECT_EQ(io.messages, messages{" 70 Permission denied"});
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the old design");
}

}  // namespace
}  // namespace pinaxel
