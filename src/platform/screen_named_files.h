#pragma once
// Files named as they were typed on the screen. The forms hold text as code page 437 bytes
// (a typed "ü" is byte 0x81), while the file system names files in the terminal's UTF-8,
// so every name the forms hand over is turned into UTF-8 on its way in: saving as "ü.dat"
// creates the file the shell lists as "ü.dat", and an existing "ünï.dat" can be opened by
// typing its name. Only the names change; the bytes written and read stay as they are (a
// data file keeps its field texts in code page 437).
//
//   screen_named_files typed{local_files()};
//   write_text_file(typed, name_box.text(), text);

#include <memory>
#include <string>

#include "platform/text_file.h"

namespace pinaxel {

class screen_named_files final : public file_system {
public:
    explicit screen_named_files(file_system& files) : files_(files) {}

    std::string read(const std::string& path) override;
    bool exists(const std::string& path) override;
    std::unique_ptr<output_file> create_new(const std::string& path) override;
    std::unique_ptr<output_file> create_replacement(const std::string& path,
                                                    const std::string& target) override;
    void rename(const std::string& from, const std::string& to) override;
    // The end of the link chain, named in code page 437 again, as the other calls expect
    // it. A link to a name the screen cannot show is refused with 64 (Bad file name): it
    // cannot be written through without replacing the link.
    std::string link_target(const std::string& path) override;
    void remove(const std::string& path) noexcept override;

private:
    file_system& files_;
};

}  // namespace pinaxel
