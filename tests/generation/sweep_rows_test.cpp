#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "generation/sweep_rows.h"
#include "generation/sweep_runs.h"
#include "platform/run_time_error.h"

namespace pinaxel {
namespace {

// The height of row 0 in the tests' tables.
constexpr double base_height = 0.8;

// The row loops of one rack position done one row at a time: the behaviour the blocked
// loops must give on any table.
struct reference_rack {
    bool arc;
    double a, b, c;  // centre_x, centre_y, radius_squared / flank_tan, contact_x, contact_y
    std::int64_t k_t;
};

form_point rack_point(const reference_rack& r, const std::vector<double>& offsets, std::int64_t j) {
    if (r.arc) {
        const double y = offsets[j] + base_height;
        const double q = r.c - (r.b - y) * (r.b - y);
        return {q > 0 ? r.a - std::sqrt(q) : r.a, y};
    }
    const double v = offsets[j - r.k_t];
    return {v / r.a + r.b, v + r.c};
}

row_pass reference_scan(const reference_rack& r, std::vector<form_point>& rows,
                        const std::vector<double>& offsets, std::int64_t first, std::int64_t last,
                        bool cut_before, std::int32_t& top) {
    row_pass pass;
    for (std::int64_t j = first; j <= last; ++j) {
        ++pass.visited;
        const auto [x, y] = rack_point(r, offsets, j);
        if (!r.arc && !std::isfinite(x)) throw run_time_error(error::overflow);
        if (rows[j].x > x) {
            rows[j] = {x, y};
            pass.cut = true;
            top = static_cast<std::int32_t>(j);
        } else if (pass.cut || cut_before) {
            pass.left_early = true;
            break;
        }
    }
    return pass;
}

// The same rack position by the blocked loops under test.
row_pass blocked_scan(const reference_rack& r, sweep_table& table, std::int64_t first,
                      std::int64_t last, bool cut_before, std::int32_t& top) {
    return r.arc ? scan_edge_arc({r.a, r.b, r.c, base_height}, table, first, last, top)
                 : scan_rack_flank({r.a, r.b, r.c}, table, r.k_t, first, last, cut_before, top);
}

// The offsets of a grid of .0001 inch rows, one more than the rows.
std::vector<double> grid_offsets(std::int64_t rows) {
    std::vector<double> offsets(static_cast<std::size_t>(rows + 1));
    for (std::int64_t j = 0; j <= rows; ++j) offsets[j] = static_cast<double>(j) / 10000;
    return offsets;
}

// A double's bits, so that equal means the same double (NaN and the sign of zero included).
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Fixed-seed random choices.
struct random_choices {
    std::mt19937_64 engine;
    double uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(engine);
    }
    int pick(int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); }
};

// Random tables around a rack: runs of rows the rack cuts (table x above the rack), rows it
// just misses or meets exactly, rows far inside it (whole blocks that need no evaluation),
// and NaN rows; then several positions of nearby racks over the same table.
TEST(SweepRows, BlockedLoopsMatchTheRowByRowPass) {
    constexpr std::int64_t row_count = 700;
    const std::vector<double> offsets = grid_offsets(row_count);
    random_choices random{std::mt19937_64(20261224)};

    int overflows = 0;
    for (const row_loop_build build :
         {row_loop_build::best, row_loop_build::avx, row_loop_build::baseline}) {
        select_row_loops(build);
        for (int trial = 0; trial < 300; ++trial) {
            SCOPED_TRACE(::testing::Message()
                         << "trial " << trial << " build " << static_cast<int>(build));
            const bool overflowing = random.pick(8) == 0;
            const auto make_rack = [&](bool arc) {
                if (arc)
                    return reference_rack{true, random.uniform(0.2, 0.4),
                                          base_height + random.uniform(0, 0.07), 0.03 * 0.03, 0};
                // A flank so steep (tan of about 3e-310) that v / tan overflows part-way up.
                const double tan = overflowing ? -3e-310 : -random.uniform(0.5, 3);
                return reference_rack{false, tan, random.uniform(0.2, 0.4), base_height,
                                      random.pick(40) - 1};
            };
            const reference_rack first_rack = make_rack(random.pick(2) == 0);

            std::vector<form_point> table(row_count);
            for (std::int64_t j = 0; j < row_count;) {
                const std::int64_t run = 1 + random.pick(random.pick(4) == 0 ? 80 : 9);
                const int kind = random.pick(8);
                for (std::int64_t k = 0; k < run && j < row_count; ++k, ++j) {
                    // Rows below the flank's contact row it never reaches.
                    const bool below = !first_rack.arc && j <= first_rack.k_t;
                    double x = below ? 0.5 : rack_point(first_rack, offsets, j).x;
                    if (!std::isfinite(x)) x = -1e308;  // beyond the flank's overflow
                    // Differences in proportion to x, which is huge on the steepest flanks.
                    const double unit = 1 + std::fabs(x);
                    const double y = offsets[j] + base_height;
                    const double table_x[] = {x + random.uniform(1e-9, 1e-3) * unit,  // cut
                                              x - random.uniform(1e-9, 1e-3) * unit,  // missed
                                              x,                                      // met
                                              x - unit,                               // far inside
                                              std::nan(""),
                                              x + (random.pick(2) ? 1e-12 : -1e-12) * unit,
                                              std::nextafter(x, HUGE_VAL),    // cut by an ulp
                                              std::nextafter(x, -HUGE_VAL)};  // missed by one
                    table[j] = {table_x[kind], y};
                }
            }

            tooth_form form;
            form.rows = table;
            std::vector<form_point> expected = table;
            sweep_table swept(form, offsets.data());
            std::int32_t top = -7;
            std::int32_t expected_top = -7;
            for (int position = 0; position < 4; ++position) {
                reference_rack r = position == 0 ? first_rack : make_rack(first_rack.arc);
                if (position > 0 && r.arc) {
                    r.a = first_rack.a + random.uniform(-2e-4, 2e-4);
                    r.b = first_rack.b + random.uniform(-2e-4, 2e-4);
                }
                const std::int64_t lowest = r.arc ? 0 : r.k_t + 1;
                const std::int64_t from = lowest + random.pick(60);
                const std::int64_t to = row_count - 1 - random.pick(60);
                const bool cut_before = !r.arc && random.pick(2) == 0;

                std::optional<row_pass> want;
                try {
                    want = reference_scan(r, expected, offsets, from, to, cut_before, expected_top);
                } catch (const run_time_error&) {
                }
                std::optional<row_pass> got;
                try {
                    got = blocked_scan(r, swept, from, to, cut_before, top);
                } catch (const run_time_error& e) {
                    EXPECT_EQ(e.number(), error::overflow);
                }
                // Settled now and then, so later positions meet estimates as well as
                // exact rows; the form's rows are only up to date once settled.
                const bool settled = position == 3 || !want || random.pick(2) == 0;
                if (settled) swept.settle();
                ASSERT_EQ(got.has_value(), want.has_value()) << "position " << position;
                for (std::int64_t j = 0; j < row_count; ++j) {
                    ASSERT_EQ(bits(swept.exact_x(j)), bits(expected[j].x))
                        << "position " << position << " row " << j;
                }
                for (std::int64_t j = 0; j < row_count && settled; ++j) {
                    ASSERT_EQ(bits(form.rows[j].x), bits(expected[j].x))
                        << "position " << position << " row " << j;
                    ASSERT_EQ(bits(form.rows[j].y), bits(expected[j].y))
                        << "position " << position << " row " << j;
                }
                EXPECT_EQ(top, expected_top) << "position " << position;
                if (!want) {
                    ++overflows;
                    break;
                }
                EXPECT_EQ(got->cut, want->cut);
                EXPECT_EQ(got->left_early, want->left_early);
                EXPECT_EQ(got->visited, want->visited);
            }
        }
    }
    select_row_loops(row_loop_build::best);
    EXPECT_GT(overflows, 0);  // some passes reached a flank x that overflows
}

// Thousands of passes over a small table, most of them cutting: the table settles on the
// way whenever its list of passes grows long, and every row still ends as the row-by-row
// passes leave it.
TEST(SweepRows, ManyPassesOverASmallTableMatchTheRowByRowPass) {
    constexpr std::int64_t row_count = 40;
    const std::vector<double> offsets = grid_offsets(row_count);
    random_choices random{std::mt19937_64(4)};

    tooth_form form;
    form.rows.assign(row_count, {1.0, 0.0});
    std::vector<form_point> expected = form.rows;
    sweep_table swept(form, offsets.data());
    std::int32_t top = 0;
    std::int32_t expected_top = 0;
    for (int position = 0; position < 3000; ++position) {
        SCOPED_TRACE(::testing::Message() << "position " << position);
        const bool arc = position % 7 == 0;
        const reference_rack r =
            arc ? reference_rack{true, 0.6 - position * 1e-4,
                                 base_height + random.uniform(0, 0.004), 1e-4, 0}
                : reference_rack{false, -random.uniform(0.5, 3),
                                 0.5 - position * 1e-4 + random.uniform(-5e-5, 5e-5), base_height,
                                 random.pick(4) - 1};
        const std::int64_t from = r.arc ? 0 : r.k_t + 1;
        const bool cut_before = !r.arc && random.pick(2) == 0;
        const row_pass want =
            reference_scan(r, expected, offsets, from, row_count - 1, cut_before, expected_top);
        const row_pass got = blocked_scan(r, swept, from, row_count - 1, cut_before, top);
        ASSERT_EQ(got.cut, want.cut);
        ASSERT_EQ(got.visited, want.visited);
        ASSERT_EQ(top, expected_top);
        for (std::int64_t j = 0; j < row_count; ++j) {
            ASSERT_EQ(bits(swept.exact_x(j)), bits(expected[j].x)) << "row " << j;
        }
    }
    swept.settle();
    for (std::int64_t j = 0; j < row_count; ++j) {
        EXPECT_EQ(bits(form.rows[j].x), bits(expected[j].x)) << "row " << j;
        EXPECT_EQ(bits(form.rows[j].y), bits(expected[j].y)) << "row " << j;
    }
}

// The sweep by runs (sweep_runs.h) over the same kinds of random tables, position after
// position as ucut runs them (an arc pass, then a flank pass that goes on from the arc's
// cut), the racks creeping across the table so that the runs of one pass meet those of the
// passes before: each pass and, once settled, every row as the row-by-row passes leave them.
TEST(SweepRuns, RunsMatchTheRowByRowPassOnRandomTables) {
    constexpr std::int64_t row_count = 900;
    const std::vector<double> offsets = grid_offsets(row_count);
    random_choices random{std::mt19937_64(20270104)};

    int overflows = 0;
    int cuts = 0;
    for (int trial = 0; trial < 150; ++trial) {
        SCOPED_TRACE(::testing::Message() << "trial " << trial);
        const double flank_tan = -random.uniform(0.5, 3);
        const double arc_x = random.uniform(0.25, 0.35);
        const double arc_y = base_height + random.uniform(0.01, 0.05);
        const bool overflowing = random.pick(10) == 0;
        const auto rack_at = [&](int position, bool arc) {
            const double shift = position * random.uniform(0, 2e-5);
            if (arc) return reference_rack{true, arc_x - shift, arc_y + shift, 0.02 * 0.02, 0};
            const std::int64_t k_t = std::min<std::int64_t>(300 + 3 * position, row_count - 2);
            const double tan = overflowing && position > 5 ? -3e-310 : flank_tan;
            return reference_rack{false, tan, arc_x - shift - 0.01, base_height + 0.03, k_t};
        };
        std::vector<form_point> table(row_count);
        // The first position's outline: the arc up to its flank's contact row, the flank on.
        const reference_rack arc_outline = rack_at(0, true);
        const reference_rack flank_outline = rack_at(0, false);
        for (std::int64_t j = 0; j < row_count;) {
            const std::int64_t run = 1 + random.pick(random.pick(4) == 0 ? 200 : 9);
            const int kind = random.pick(10);
            for (std::int64_t k = 0; k < run && j < row_count; ++k, ++j) {
                const double x = j <= flank_outline.k_t ? rack_point(arc_outline, offsets, j).x
                                                        : rack_point(flank_outline, offsets, j).x;
                const double y = offsets[j] + base_height;
                const double table_x[] = {x + random.uniform(1e-9, 1e-3),
                                          x + random.uniform(1e-3, 2e-2),
                                          x - random.uniform(1e-9, 1e-3),
                                          x,
                                          x - 1,
                                          std::nan(""),
                                          x + (random.pick(2) ? 1e-12 : -1e-12),
                                          std::nextafter(x, HUGE_VAL),
                                          std::nextafter(x, -HUGE_VAL),
                                          x + 0.05};
                table[j] = {table_x[kind], y};
            }
        }

        tooth_form form;
        form.rows = table;
        std::vector<form_point> expected = table;
        run_table runs(form, offsets.data());
        std::int32_t top = -7;
        std::int32_t expected_top = -7;
        bool overflowed = false;
        for (int position = 0; position < 120 && !overflowed; ++position) {
            SCOPED_TRACE(::testing::Message() << "position " << position);
            bool arc_cut = false;
            for (const bool arc : {true, false}) {
                const reference_rack r = rack_at(position, arc);
                const std::int64_t from = arc ? random.pick(40) : r.k_t + 1;
                const std::int64_t to = arc ? r.k_t : row_count - 1;
                std::optional<row_pass> want;
                try {
                    want = reference_scan(r, expected, offsets, from, to, !arc && arc_cut,
                                          expected_top);
                } catch (const run_time_error&) {
                }
                std::optional<row_pass> got;
                try {
                    got =
                        arc ? scan_edge_arc({r.a, r.b, r.c, base_height}, runs, from, to, top)
                            : scan_rack_flank({r.a, r.b, r.c}, runs, r.k_t, from, to, arc_cut, top);
                } catch (const run_time_error& e) {
                    EXPECT_EQ(e.number(), error::overflow);
                }
                ASSERT_EQ(got.has_value(), want.has_value());
                EXPECT_EQ(top, expected_top);
                if (!want) {
                    overflowed = true;
                    ++overflows;
                    break;
                }
                ASSERT_EQ(got->cut, want->cut) << (arc ? "arc" : "flank");
                ASSERT_EQ(got->left_early, want->left_early) << (arc ? "arc" : "flank");
                ASSERT_EQ(got->visited, want->visited) << (arc ? "arc" : "flank");
                cuts += want->cut;
                if (arc) arc_cut = want->cut;
            }
        }
        runs.settle();
        for (std::int64_t j = 0; j < row_count; ++j) {
            ASSERT_EQ(bits(form.rows[j].x), bits(expected[j].x)) << "row " << j;
            ASSERT_EQ(bits(form.rows[j].y), bits(expected[j].y)) << "row " << j;
        }
    }
    EXPECT_GT(overflows, 0);
    EXPECT_GT(cuts, 1000);
}

}  // namespace
}  // namespace pinaxel
