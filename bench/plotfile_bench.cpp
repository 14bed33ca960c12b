// Plot files of the largest gear: the whole-gear DXF drawing (R12 and R2000), SVG outline
// and tool path of 100 teeth at diametral pitch 1, generated at .0001 inch (millions of
// lines), each against writing the same bytes, already made, with one buffered write; their
// teeth are formatted on several threads while the file is written, so they are timed in
// real time. The difference is the cost of
// making the text, mostly number formatting. Beside them the same whole gear for CAM, a
// closed outline of tangent arcs within .00005 (DXF and SVG) and the tool path with
// fitted arcs, each with its size ("MB"). All write to a file in the temporary
// directory (no flush to the disk, which would only measure the disk).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench/preset_gears.h"
#include "plotfile/dxf_drawing.h"
#include "plotfile/flank_points.h"
#include "plotfile/tool_path.h"
#include "plotfile/svg_outline.h"

namespace {

using namespace pinaxel;

// An output file in the temporary directory, emptied for every pass.
class scratch_file {
public:
    scratch_file()
        : path_((std::filesystem::temp_directory_path() /
                 ("pinaxel-plotfile-bench-" + std::to_string(::getpid())))
                    .string()),
          fd_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) {}
    ~scratch_file() {
        ::close(fd_);
        ::unlink(path_.c_str());
    }
    bool ok() const { return fd_ >= 0; }
    void rewind() {
        if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) fd_ = -1;
    }
    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

private:
    std::string path_;
    int fd_;
};

const dxf_choices whole_dxf{.plottype = dxf_plot::whole_tooth};
const path_choices whole_path{.plottype = path_plot::whole_od,
                              .arcs = arc_option::linear,
                              .textformat = plot_format::g01_model,
                              .resolution = ".0001"};

void make_dxf(const text_piece_writer& out) {
    dxfplot(whole_dxf, largest_gear().records[0], largest_gear().forms[0], out);
}

void make_svg(const text_piece_writer& out) {
    svgplot(whole_dxf, largest_gear().records[0], largest_gear().forms[0], out, length_unit::inch);
}

// The same drawing as an R2000 file, whose entities carry running handles.
const cam_outline_request r2000_request{.fit = std::nullopt,
                                        .closed = false,
                                        .dxf_units = false,
                                        .version = dxf_version::r2000,
                                        .units = length_unit::inch,
                                        .layer = "GEAR1-100T-P1"};

void make_r2000_dxf(const text_piece_writer& out) {
    dxfplot_cam(whole_dxf, r2000_request, largest_gear().records[0], largest_gear().forms[0], out);
}

void make_path(const text_piece_writer& out) {
    move_kind prevmove = move_kind::none;
    format_tool_path(whole_path, .0001, largest_gear().records[0], largest_gear().forms[0],
                     prevmove, out);
}

// The same gear for CAM: flanks within .00005 as tangent arcs, the whole gear one closed
// contour (the fit included in the time).
const cam_outline_request closed_arcs{
    .fit = outline_fit{.tolerance = .00005, .kind = fit_kind::arcs},
    .closed = true,
    .dxf_units = false};

void make_closed_arc_dxf(const text_piece_writer& out) {
    dxfplot_cam(whole_dxf, closed_arcs, largest_gear().records[0], largest_gear().forms[0], out);
}

void make_closed_arc_svg(const text_piece_writer& out) {
    svgplot_cam(whole_dxf, closed_arcs, largest_gear().records[0], largest_gear().forms[0], out);
}

void make_fitted_path(const text_piece_writer& out) {
    move_kind prevmove = move_kind::none;
    textplot_fitted(whole_path, .0001, *closed_arcs.fit, largest_gear().records[0],
                    largest_gear().forms[0], prevmove, out);
}

// Makes the file's text piece by piece and writes each piece.
void made_and_written(benchmark::State& state, void (*make)(const text_piece_writer&)) {
    scratch_file file;
    std::size_t bytes = 0;
    for (auto _ : state) {
        file.rewind();
        bytes = 0;
        make([&](std::string_view piece) {
            bytes += piece.size();
            file.write(piece);
        });
    }
    if (!file.ok()) state.SkipWithError("cannot write the scratch file");
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// The same bytes, made beforehand, in one write.
void written_at_once(benchmark::State& state, void (*make)(const text_piece_writer&)) {
    std::string text;
    make([&](std::string_view piece) { text += piece; });
    scratch_file file;
    for (auto _ : state) {
        file.rewind();
        file.write(text);
    }
    if (!file.ok()) state.SkipWithError("cannot write the scratch file");
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

// The part of the tool path no formatting can save: the cosine and sine of the angle of
// every flank point of every tooth (each tooth's angle is its own, so they are worked out
// again for each), as the whole-gear path computes them; the lands' points are left out.
void BM_WholeGearToolPathFlankTrigAlone(benchmark::State& state) {
    const flank_points flank(largest_gear().forms[0]);
    const double teeth = largest_gear().records[0].tooth_count;
    const double pitch = -2 * pi / teeth;
    for (auto _ : state) {
        double sum = 0;
        for (int t = 0; t < static_cast<int>(teeth); ++t) {
            const double refangle = t * pitch;
            for (const flank_point& p : flank.points()) {
                double down = refangle - p.angle();
                double up = refangle + pitch + p.angle();
                // Kept as two calls, as the path makes them, not joined into one sincos.
                sum += std::cos(down) * p.radius + std::cos(up) * p.radius;
                benchmark::DoNotOptimize(down);
                benchmark::DoNotOptimize(up);
                sum += std::sin(down) * p.radius + std::sin(up) * p.radius;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_WholeGearDxf(benchmark::State& state) { made_and_written(state, make_dxf); }
void BM_WholeGearDxfBytesAtOnce(benchmark::State& state) { written_at_once(state, make_dxf); }
void BM_WholeGearR2000Dxf(benchmark::State& state) { made_and_written(state, make_r2000_dxf); }
void BM_WholeGearR2000DxfBytesAtOnce(benchmark::State& state) {
    written_at_once(state, make_r2000_dxf);
}
void BM_WholeGearSvg(benchmark::State& state) { made_and_written(state, make_svg); }
void BM_WholeGearSvgBytesAtOnce(benchmark::State& state) { written_at_once(state, make_svg); }
void BM_WholeGearClosedArcDxf(benchmark::State& state) {
    made_and_written(state, make_closed_arc_dxf);
}
void BM_WholeGearClosedArcSvg(benchmark::State& state) {
    made_and_written(state, make_closed_arc_svg);
}
void BM_WholeGearToolPath(benchmark::State& state) { made_and_written(state, make_path); }
void BM_WholeGearFittedArcToolPath(benchmark::State& state) {
    made_and_written(state, make_fitted_path);
}
void BM_WholeGearToolPathBytesAtOnce(benchmark::State& state) { written_at_once(state, make_path); }

BENCHMARK(BM_WholeGearDxf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeGearDxfBytesAtOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGearR2000Dxf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeGearR2000DxfBytesAtOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGearSvg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeGearSvgBytesAtOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGearClosedArcDxf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGearClosedArcSvg)->Unit(benchmark::kMillisecond);
// The whole-gear tool paths in real time: their teeth are formatted on other threads,
// which the time of this one leaves out.
BENCHMARK(BM_WholeGearToolPath)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeGearToolPathBytesAtOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGearFittedArcToolPath)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeGearToolPathFlankTrigAlone)->Unit(benchmark::kMillisecond);

}  // namespace
