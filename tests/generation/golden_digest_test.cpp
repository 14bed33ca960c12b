// Today's generation output, frozen. Each gear's whole result (the record fields generation
// writes, the messages, questions and progress bars, every tooth-form row and the wire
// table) is reduced to a line of short digests; any change of a single bit in any of them
// shows up as a changed digest. The gears between them reach every path of the flank
// trace, the undercut sweep, the tip and the wire list.
//
// The tooth form and the wire table are digested in blocks of consecutive rows, so a
// mismatch names the first block of rows that differs.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "generation/gear_fixture.h"
#include "generation/generate_all.h"
#include "generation/generate_gear.h"
#include "generation/sweep_rows.h"
#include "generation/sweep_runs.h"
#include "geometry/gear_values.h"

namespace pinaxel {
namespace {

using testing::preset_gear;
using testing::scripted_interaction;
using testing::standard_gear;

// FNV-1a over the bytes of the values fed to it, folded to 32 bits for the table.
class digest {
public:
    // Takes the value as eight bytes, lowest first, by shifting, so the hash does not depend on
    // the machine's byte order. Zero bytes count too: each still multiplies the hash.
    void add_bits(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((v >> (8 * i)) & 0xff)) * 0x100000001b3u;
        }
    }
    // Hashes the bit pattern, not the numeric value: a difference in the last bit shows, and so
    // does 0.0 against -0.0, which compare equal.
    void add(double v) { add_bits(std::bit_cast<std::uint64_t>(v)); }
    void add(const std::string& s) {
        // The length goes in first, so that "ab" followed by "c" does not feed the same values as
        // "a" followed by "bc".
        add_bits(s.size());
        // Without the cast, a bar character such as '\xDB' would be negative where char is signed,
        // and its upper bytes would be hashed as ones on one platform and zeros on another.
        for (const char c : s) add_bits(static_cast<unsigned char>(c));
    }
    std::string hex() const {
        // Eight hex digits and the terminating null.
        char text[9];
        // The upper half is folded onto the lower before the cast drops it, so all 64 bits have a
        // say in the word.
        std::snprintf(text, sizeof text, "%08x", static_cast<std::uint32_t>(hash_ ^ (hash_ >> 32)));
        return text;
    }

private:
    // A digest fed nothing folds this start value: cbf29ce4 xor 84222325 is 4fd0bfc1. That word in
    // the expected lines below therefore marks an empty block.
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

// The tooth form and the wire table are cut into this many blocks of rows.
constexpr std::int64_t row_blocks = 16;
// Together with row_blocks this fixes the length of an expected line: 2 counts, 1 fields word, 16
// row words and 4 wire words, 23 in all. Changing either constant invalidates every expected line.
constexpr std::int64_t wire_blocks = 4;

// One gear's result as named words: the row and wire counts in decimal, then digests of
// "fields", "rows <a>..<b>" and "wires <a>..<b>".
struct digest_word {
    std::string part;
    std::string hex;
};

// The roads a generation with its wire list can take; each must give the same result.
enum class road {
    one_after_another,  // generate_gear, then generate_wire_list
    wire_list_beside,   // generate_with_wire_list: the wire trace beside the sweep
    generate_all,       // generate_all with the gear in all three places of the set
};

std::vector<digest_word> result_digest(const gear_record& record, const tooth_form& form,
                                       const ucut_result& result, const wire_table& wires,
                                       const scripted_interaction& io) {
    std::vector<digest_word> words{{"row count", std::to_string(form.rows.size())},
                                   {"wire count", std::to_string(wires.diameter.size())}};
    digest fields;
    for (const double v :
         {record.form_base_height, record.start_roll_angle, record.increment_exponent,
          record.tip_half_angle, record.outside_diameter, result.truncated_outside_diameter}) {
        fields.add(v);
    }
    fields.add_bits(static_cast<std::uint32_t>(record.fillet_top_row));
    fields.add_bits(result.completed * 2 + result.truncated);
    for (const auto* texts : {&io.messages, &io.questions, &io.bars}) {
        fields.add_bits(texts->size());
        for (const std::string& t : *texts) fields.add(t);
    }
    words.push_back({"fields", fields.hex()});

    const auto add_blocks = [&words](const std::string& name, std::int64_t rows,
                                     std::int64_t blocks,
                                     const std::function<void(digest&, std::int64_t)>& row) {
        for (std::int64_t b = 0; b < blocks; ++b) {
            const std::int64_t first = b * rows / blocks;
            const std::int64_t end = (b + 1) * rows / blocks;
            digest d;
            for (std::int64_t j = first; j < end; ++j) row(d, j);
            words.push_back({name + " " + std::to_string(first) + ".." + std::to_string(end - 1),
                             d.hex()});
        }
    };
    add_blocks("rows", static_cast<std::int64_t>(form.rows.size()), row_blocks,
               [&form](digest& d, std::int64_t j) {
                   d.add(form.rows[j].x);
                   d.add(form.rows[j].y);
               });
    add_blocks("wires", static_cast<std::int64_t>(wires.diameter.size()), wire_blocks,
               [&wires](digest& d, std::int64_t j) {
                   d.add(wires.diameter[j]);
                   d.add(wires.centre_distance[j]);
               });
    return words;
}

// The digest of each gear the road generates: one, or three for Generate All.
std::vector<std::vector<digest_word>> road_digests(road way, const gear_record& gear,
                                                   const std::string& increment,
                                                   const std::deque<bool>& answers) {
    if (way == road::generate_all) {
        gear_set set;
        set.records.fill(gear);
        std::array<wire_table, gear_count> wires;
        std::array<scripted_interaction, gear_count> io;
        for (scripted_interaction& each : io) each.answers = answers;
        const auto outcomes = generate_all(set, increment, &wires, {&io[0], &io[1], &io[2]});
        std::vector<std::vector<digest_word>> digests;
        for (std::size_t g = 0; g < gear_count; ++g) {
            digests.push_back(result_digest(set.records[g], set.forms[g], outcomes[g].generated,
                                            wires[g], io[g]));
        }
        return digests;
    }
    gear_record record = gear;
    scripted_interaction io;
    io.answers = answers;
    tooth_form form;
    wire_table wires;
    ucut_result result;
    if (way == road::wire_list_beside) {
        result = generate_with_wire_list(record, form, increment, &wires, io).generated;
    } else {
        generation_context ctx;
        result = generate_gear(record, form, increment, ctx, io);
        if (result.completed) generate_wire_list(record, ctx, wires, io);
    }
    return {result_digest(record, form, result, wires, io)};
}

// Puts single spaces between the words and none at the ends, because the result is compared as a
// whole string with the literal in the table.
std::string joined(const std::vector<digest_word>& words) {
    std::string text;
    for (const digest_word& w : words) text += (text.empty() ? "" : " ") + w.hex;
    return text;
}

// The standard gear with one value typed over.
gear_record standard_gear_with(double gear_record::*field, double value) {
    // Only this field changes; nothing is recalculated from it. With a pressure angle of 22.5, for
    // example, the fillet is still the one calculated for the "20" preset.
    gear_record g = standard_gear();
    g.*field = value;
    return g;
}

// Works on a set whose first record is the gear, since the result of max_fillet is applied to a
// set, and returns that record with the fillet stored the way the display would give it.
gear_record with_max_fillet(gear_record g) {
    gear_set set;
    set.records[0] = g;
    scripted_interaction io;
    apply_as_displayed(set, max_fillet(g, 0, io));
    return set.records[0];
}

struct golden_case {
    const char* name;
    // A function rather than a record, so the gear is built afresh for each build of the row
    // loops.
    std::function<gear_record()> gear;
    const char* increment;
    // Replies to the questions generation asks, in order. Each run gets a copy, so the Yes for the
    // pointed tooth is there again for the next build.
    std::deque<bool> answers;
    const char* expected;  // row count, wire count, then the digests
};

TEST(GoldenDigest, GenerationOutputIsUnchangedBitForBit) {
    const std::vector<golden_case> cases = {
        {"20 teeth P 10, preset 20",
         [] { return standard_gear(); },
         ".0001",
         {},
         "2353 1965 b9aca503 "
         "c2b64e10 0c33f838 267a4ac7 19e127ed 05f838f3 056cf4a2 309724de acfd5b0d "
         "8c428362 59fe1e5a 37d682f2 6fb389b6 38a39fc0 78ee27e9 b2dbdd3e a1efedea "
         "eedcd6f4 5fa2cbde 0623f074 b7dc80c0"},
        {"30 teeth P 12, preset 14.5",
         [] { return preset_gear(30, 12, "14.5"); },
         ".0001",
         {},
         "1855 1288 f2d01030 "
         "964fcb00 ede47a03 eb0356da 23dbccd8 1dd73056 4195cda0 ae5c4c77 53ed3bd6 "
         "383693c5 c04a3b63 5de9fff5 a15a6bc3 44fbf84c 3ebf183e 152399c3 5572f98e "
         "f6b6fa90 cdfe525c e5bbd386 c1f71ae3"},
        {"16 teeth P 8, preset 25",
         [] { return preset_gear(16, 8, "25"); },
         ".0002",
         {},
         "1486 1525 ca47d5e8 "
         "aa47227e 69506425 f43a00dc cd20eeae ea873381 d8faf93d 46d4aca6 18c72d32 "
         "2ffbd69e a42da10e d03e101a bd274014 aeb8cf9d 4783b869 89c8dffa 2fa57858 "
         "fc5f7dd8 16455e02 a6750fb8 4d2e4cc6"},
        {"24 teeth P 10, preset 20 Stub",
         [] { return preset_gear(24, 10, "20 Stub"); },
         ".0001",
         {},
         "1886 1470 57107828 "
         "7219f080 ec858464 3024eb51 5691295a 7d9e32f7 9cce4c12 81feec50 6b99ebc7 "
         "e0581c67 7861eaec 57e246be f9dc66d7 bff00236 714a1461 3d6cccbc 06b47f2a "
         "aae6c8ca c743c12c 09fde05b 638c0a62"},
        {"typed pressure angle 22.5, fillet of preset 20",
         [] { return standard_gear_with(&gear_record::pressure_angle, 22.5); },
         ".0001",
         {},
         "2354 2085 6a7b8f39 "
         "04e324bc 8754788a 20924099 bcc30690 cb95e1bb 0a77497a ebbcf319 d34c5f75 "
         "3f93e477 ccf10411 ecc2947a 4288407e b7f59d55 bd8aaea5 4a344c1c e14a6359 "
         "c73782db 0a10789f ed44bdaf 119fc6b4"},
        {"20 teeth P 20 at .00005",
         [] { return preset_gear(20, 20, "20"); },
         ".00005",
         {},
         "2353 1965 6cc63c19 "
         "acf9f3a7 9da00a03 87569aef 2949da33 5898df1b b8eabc0d f490ec7c 15066c7d "
         "c7cee41b f1856031 e6987e2f 45447446 766fd592 13d82389 e64c5e04 8a629a0b "
         "5a41056e 0c797207 1ea86ade 7ee988d8"},
        {"20 teeth P 10 at .030",
         [] { return standard_gear(); },
         ".030",
         {},
         "7 7 d6ee1627 "
         "4fd0bfc1 4fd0bfc1 1dd78402 4fd0bfc1 b0d8ebb7 4fd0bfc1 6813a266 4fd0bfc1 "
         "4fd0bfc1 e7e04e81 4fd0bfc1 fe0458c2 4fd0bfc1 392cd7c3 4fd0bfc1 73f15f6e "
         "1f0250fd 6cd8e2b7 dc85e67c cf2e4826"},
        {"20 teeth P 10 at .001",
         [] { return standard_gear(); },
         ".001",
         {},
         "236 196 47623bc8 "
         "74efdd8e 49a25ce9 db02de3d 9517063f 485c4278 1601ac5e aeafd65e f3497635 "
         "4a7331de 179cc155 89a77f4e 92ae2363 07629a0f 556b5f15 b35e9f34 827ced5a "
         "22d1e4b2 2e491859 68b508e4 9baee492"},
        {"fillet radius 0",
         [] { return standard_gear_with(&gear_record::fillet_radius, 0.0); },
         ".0001",
         {},
         "2352 1882 c0f7656d "
         "f8e120d2 054e9340 1cf5abbc ce204d77 a1b65b5c b20fc2ac f0c9ef6e fd095abd "
         "fd725bd8 4073c5e9 6b91c09b b09010ab 4816e9fc 0b02cd69 4c3f8d1c b16d3972 "
         "20b62ce9 0c6d7b46 ddec96b9 f3f5787c"},
        {"Max. Fillet",
         [] { return with_max_fillet(standard_gear()); },
         ".0001",
         {},
         "2353 2010 cd8149c1 "
         "9acdd4ae ae32b98a b9828895 2a374d52 9a17a1b8 af77ac34 aa60e63e 533e9292 "
         "a286c048 f74d353d e711cdb7 824a0fb5 a7b7097e e2fa4448 6fe57418 692222aa "
         "d15162ff 7f7654ab 475a9785 25ebc66a"},
        {"10 teeth P 10, preset 14.5: undercut",
         [] { return preset_gear(10, 10, "14.5"); },
         ".0001",
         {},
         "2334 2501 b9da21e2 "
         "37b2bfa9 04a75b11 45492b23 2629bb13 5e90d9fb d61cafe3 48718e50 10beaefe "
         "e26a4921 bba9bb47 b9db68ab ef944b36 a5645ce3 00392173 e0530025 149e0bf5 "
         "7dd0ba61 efe836ed 0ce7e577 7b1aab73"},
        {"pointed tooth, Yes",
         [] { return standard_gear_with(&gear_record::outside_diameter, 2.6); },
         ".0001",
         {true},
         "2897 3124 c5c89536 "
         "632061bc 7a5e2cf3 250137b7 ba78a13d 2376dbfa b973a025 e2257e47 dd8e5ad8 "
         "f132ffbb c5758a81 8160d4e7 da6826dd 6bdaefe8 a0e0dcea 12916cf0 8fc13e5e "
         "848f0134 f71a70d7 ddc45d41 b59b7150"},
        {"fillet too large",
         [] { return standard_gear_with(&gear_record::fillet_radius, 0.05); },
         ".0001",
         {},
         "4717 0 42be98fc "
         "78068f29 ae3d2300 ae3d2300 ae3d2300 ae3d2300 78068f29 ae3d2300 ae3d2300 "
         "ae3d2300 ae3d2300 78068f29 ae3d2300 ae3d2300 ae3d2300 ae3d2300 ae3d2300 "
         "4fd0bfc1 4fd0bfc1 4fd0bfc1 4fd0bfc1"},
        {"40 teeth P .6: beyond 32 767 rows",
         [] { return preset_gear(40, 0.6, "20"); },
         ".0001",
         {},
         "38406 27475 5c0899a5 "
         "b447374e ddc70770 d9ec1721 fab99008 ede174c9 7993ea59 db9abbd9 a4576c4e "
         "76f807c9 19c4f6e7 3bdbcc2f c559d86a ed5df48c f63d3d8c b1f4d21a 0894bcd1 "
         "1ad2d5f5 a297f124 5674df92 3ece00ce"},
    };
    // The row loops' best build for this processor, the AVX build and the baseline build
    // give the same bits, and so do the roads that run the wire trace and the gears side by
    // side (with the best build).
    // So does the sweep by runs of rows, which none of these tables is large enough to get
    // by default.
    struct run {
        road way;
        row_loop_build build;
        sweep_build sweep;
        const char* name;
    };
    const std::vector<run> runs = {
        {road::one_after_another, row_loop_build::best, sweep_build::by_size, ""},
        {road::one_after_another, row_loop_build::avx, sweep_build::by_size, " (AVX loops)"},
        {road::one_after_another, row_loop_build::baseline, sweep_build::by_size,
         " (baseline loops)"},
        {road::one_after_another, row_loop_build::best, sweep_build::runs, " (by runs)"},
        {road::wire_list_beside, row_loop_build::best, sweep_build::by_size, " (wire list beside)"},
        {road::generate_all, row_loop_build::best, sweep_build::by_size, " (Generate All)"},
    };
    for (const run& r : runs) {
        select_row_loops(r.build);
        select_sweep(r.sweep);
        for (const golden_case& c : cases) {
            for (const std::vector<digest_word>& words :
                 road_digests(r.way, c.gear(), c.increment, c.answers)) {
                const std::string actual = joined(words);
                if (actual == c.expected) continue;
                // Name the first word that differs: a count, the fields, or the first block
                // of rows.
                std::istringstream expected_words(c.expected);
                std::string differs = "the number of digest words";
                for (const digest_word& w : words) {
                    std::string expected;
                    if (!(expected_words >> expected) || expected != w.hex) {
                        differs = w.part;
                        break;
                    }
                }
                ADD_FAILURE() << c.name << r.name << ": " << differs << " differ\n  actual   "
                              << actual << "\n  expected " << c.expected;
            }
        }
    }
    select_row_loops(row_loop_build::best);
    select_sweep(sweep_build::by_size);
}

}  // namespace
}  // namespace pinaxel
