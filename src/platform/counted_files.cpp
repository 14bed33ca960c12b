/*
 * Wraps the output files another file system creates so that their bytes are counted on the way
 * through, and turns a byte count into short text. Each wrapper keeps its own running total and
 * publishes it to one shared count only on commit, so that count describes the file committed
 * last.
 */
#include "platform/counted_files.h"

#include <array>
#include <charconv>

namespace pinaxel {

namespace {

class counted_output final : public output_file {
public:
    counted_output(std::unique_ptr<output_file> file, std::uint64_t& committed)
        : file_(std::move(file)), committed_(committed) {}
    void write(std::string_view bytes) override {
        file_->write(bytes);
        written_ += bytes.size();
    }
    void commit() override {
        // Goes first: if it throws, the count of the previous commit stands.
        file_->commit();
        committed_ = written_;
    }

private:
    std::unique_ptr<output_file> file_;
    // Refers to last_written_ of the counted_files that made this wrapper, which must therefore
    // outlive it.
    std::uint64_t& committed_;
    std::uint64_t written_ = 0;
};

}  // namespace

std::unique_ptr<output_file> counted_files::counted(std::unique_ptr<output_file> file) {
    return std::make_unique<counted_output>(std::move(file), last_written_);
}

std::unique_ptr<output_file> counted_files::create_new(const std::string& path) {
    return counted(files_.create_new(path));
}

std::unique_ptr<output_file> counted_files::create_replacement(const std::string& path,
                                                               const std::string& target) {
    return counted(files_.create_replacement(path, target));
}

std::string size_text(std::uint64_t bytes) {
    if (bytes < 1000) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    constexpr std::array<const char*, 3> units{" kB", " MB", " GB"};
    double value = double(bytes) / 1000;
    // Units step by 1000, and GB is the last: 1500 gives "1.5 kB", 5000000000000 gives "5000.0
    // GB".
    std::size_t unit = 0;
    // 999.95 kB would read "1000.0 kB": it is 1.0 MB.
    while (value >= 999.95 && unit + 1 < units.size()) {
        value /= 1000;
        ++unit;
    }
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                   std::chars_format::fixed, 1)
                         .ptr;
    return std::string(digits.data(), end) + units[unit];
}

}  // namespace pinaxel
