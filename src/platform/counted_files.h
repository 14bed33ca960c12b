#pragma once
// A file system that counts what is written through it, so that a command can say how
// large the file it wrote is ("Wrote cavity.dxf (8.2 MB)") without reading it back.
//
//   counted_files counted{local_files()};
//   write_text_file(counted, "gear.nc", text);
//   counted.last_written();   // the bytes of gear.nc

#include <cstdint>
#include <string>

#include "platform/text_file.h"

namespace pinaxel {

class counted_files final : public file_system {
public:
    explicit counted_files(file_system& files) : files_(files) {}

    // The bytes of the file last committed (whatever renamed it into place afterwards).
    std::uint64_t last_written() const { return last_written_; }

    std::string read(const std::string& path) override { return files_.read(path); }
    bool exists(const std::string& path) override { return files_.exists(path); }
    std::unique_ptr<output_file> create_new(const std::string& path) override;
    std::unique_ptr<output_file> create_replacement(const std::string& path,
                                                    const std::string& target) override;
    void rename(const std::string& from, const std::string& to) override {
        files_.rename(from, to);
    }
    std::string link_target(const std::string& path) override { return files_.link_target(path); }
    void remove(const std::string& path) noexcept override { files_.remove(path); }

private:
    std::unique_ptr<output_file> counted(std::unique_ptr<output_file> file);

    file_system& files_;
    std::uint64_t last_written_ = 0;
};

// A size as a person reads it: "512 bytes", "8.2 kB", "8.2 MB", "1.5 GB" (powers of 1000,
// one decimal).
std::string size_text(std::uint64_t bytes);

}  // namespace pinaxel
