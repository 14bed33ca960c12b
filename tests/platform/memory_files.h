#pragma once
// Files held in memory for the tests of everything that reads and writes files, with the
// failures a disk can have: a file that cannot be replaced (read-only), and a disk that
// fills up while writing.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/run_time_error.h"
#include "platform/text_file.h"

namespace pinaxel::testing {

class memory_files final : public file_system {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> read_only;
    bool disk_full = false;

    std::string read(const std::string& path) override {
        const auto it = files.find(path);
        if (it == files.end()) throw run_time_error(error::file_not_found);
        return it->second;
    }
    bool exists(const std::string& path) override { return files.count(path) != 0; }
    std::unique_ptr<output_file> create_new(const std::string& path) override {
        if (exists(path)) throw run_time_error(error::path_file_access_error);
        files[path];
        return std::make_unique<output>(*this, path);
    }
    void rename(const std::string& from, const std::string& to) override {
        if (read_only.count(to)) throw run_time_error(error::permission_denied);
        files[to] = files.at(from);
        files.erase(from);
    }
    void remove(const std::string& path) noexcept override { files.erase(path); }

private:
    struct output final : output_file {
        output(memory_files& of, std::string name) : owner(of), path(std::move(name)) {}
        void write(std::string_view bytes) override {
            if (owner.disk_full) throw run_time_error(error::disk_full);
            owner.files[path] += bytes;
        }
        void commit() override {}
        memory_files& owner;
        std::string path;
    };
};

}  // namespace pinaxel::testing
