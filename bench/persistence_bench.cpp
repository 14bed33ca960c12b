// Save and load of a design with three gears generated at .0001 (about 15 000 tooth-form
// rows, 30 000 number lines), against formatting and reading the same numbers alone: the
// file's own work (lines, sections, checks) should add little to the number texts.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/interaction.h"
#include "generation/generate_gear.h"
#include "geometry/gear_values.h"
#include "persistence/data_file.h"
#include "platform/checked_math.h"
#include "platform/value_text.h"

namespace {

using namespace pinaxel;


// Built on the first call and shared afterwards. Each benchmark makes that call before its timed
// loop, so generating the gears is never timed.
const data_file& three_gears() {
    static const data_file design = [] {
        data_file d;
        const double teeth[] = {20, 30, 40};
        const double pitch[] = {10, 12, 8};
        silent_interaction io{true};
        generation_context ctx;
        gear_set set;
        // The two arrays above hold three entries, so gear_count must not exceed 3. r refers into
        // set, so what apply_as_displayed stores in this record is what generate_gear then works
        // from.
        for (int k = 0; k < gear_count; ++k) {
            gear_record& r = set.records[k];
            r.tooth_count = teeth[k];
            r.diametral_pitch = pitch[k];
            r.pressure_angle = 20;
            apply_as_displayed(set, calculate_values(r, k, "20", io));
            d.generated[k] = generate_gear(r, d.forms[k], ".0001", ctx, io).completed;
            // Copied after generation, so the design keeps the record as generate_gear leaves it.
            d.records[k] = r;
            // The exponent is stored with its sign turned: 4 gives 10^-4, an increment of .0001.
            d.increment[k] = checked::power_of_ten(-r.increment_exponent);
        }
        return d;
    }();
    return design;
}

// Every double of the design's tooth forms, the bulk of the file.
std::vector<double> form_numbers() {
    std::vector<double> numbers;
    for (const tooth_form& form : three_gears().forms) {
        for (const form_point& p : form.rows) {
            numbers.push_back(p.x);
            numbers.push_back(p.y);
        }
    }
    return numbers;
}

void save(benchmark::State& state) {
    const data_file& d = three_gears();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The text is built and freed within each pass, so its allocation is part of the time. The
        // design is const, so the size of the last pass stands for all of them in the byte rate
        // below.
        const std::string text = data_file_text(d);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void load(benchmark::State& state) {
    const std::string text = data_file_text(three_gears());
    for (auto _ : state) {
        // A new data_file is made and destroyed in each pass, so building and freeing its tables
        // counts as loading.
        data_file d = read_data_file(text);
        benchmark::DoNotOptimize(d.forms[0].rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void format_numbers_alone(benchmark::State& state) {
    const std::vector<double> numbers = form_numbers();
    for (auto _ : state) {
        // One iteration formats the whole list and drops each text at once, so joining them into a
        // file is left out. The item count is therefore iterations times list size.
        for (double v : numbers) benchmark::DoNotOptimize(double_text(v));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * numbers.size()));
}

void read_numbers_alone(benchmark::State& state) {
    std::vector<std::string> texts;
    for (double v : form_numbers()) texts.push_back(double_text(v));
    for (auto _ : state) {
        for (const std::string& t : texts) benchmark::DoNotOptimize(read_number_value(t));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}

// Each file operation is followed by its numbers-only counterpart in the same unit, so the two
// times can be subtracted directly.
BENCHMARK(save)->Name("save_three_gears")->Unit(benchmark::kMillisecond);
BENCHMARK(format_numbers_alone)->Name("format_their_numbers")->Unit(benchmark::kMillisecond);
BENCHMARK(load)->Name("load_three_gears")->Unit(benchmark::kMillisecond);
BENCHMARK(read_numbers_alone)->Name("read_their_numbers")->Unit(benchmark::kMillisecond);

}  // namespace
