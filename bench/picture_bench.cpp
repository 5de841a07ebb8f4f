// The report picture of a network as SVG and as a 1600-pixel PNG, and what the
// iteration table adds to a Hardy Cross solve, and to it read: median times of
// repeated runs.
//
//     build/default/bin/picture_bench tests/data/capacity_grid.pna

#include <cstdio>

#include "hydraulics/hardy_cross.hpp"
#include "hydraulics/iteration_record.hpp"
#include "hydraulics/silent_analysis.hpp"
#include "median_micros.hpp"
#include "picture/report_picture.hpp"
#include "support/design_reader.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_bench DESIGN.pna\n");
        return 2;
    }
    const pna::Network design = pna::testing::ReadDesign(argv[1]);
    pna::Network solved = design;
    pna::SilentAnalysis quiet;
    pna::HardyCross(solved, quiet, quiet);
    for (const pna::PictureFormat format : {pna::PictureFormat::Svg, pna::PictureFormat::Png}) {
        pna::PictureOptions options;
        options.format = format;
        std::size_t bytes = 0;
        const double us = pna::bench::MedianMicros(
            0, 21, [&] { bytes = pna::DrawReportPicture(solved, options).bytes.size(); });
        std::printf("%s 1600 wide: %.2f ms median, %zu bytes\n",
                    format == pna::PictureFormat::Svg ? "SVG" : "PNG", us / 1000, bytes);
    }
    const double plain = pna::bench::MedianMicros(0, 201, [&] {
        pna::Network net = design;
        pna::HardyCross(net, quiet, quiet);
    });
    pna::IterationRecorder recorder;
    const double recorded = pna::bench::MedianMicros(0, 201, [&] {
        pna::Network net = design;
        pna::HardyCross(net, recorder, quiet);
    });
    // The table's loops are laid out when it is first read after a run.
    const double read = pna::bench::MedianMicros(0, 201, [&] {
        pna::Network net = design;
        pna::HardyCross(net, recorder, quiet);
        recorder.table();
    });
    std::printf(
        "solve: %.1f us median; with the iteration table %.1f us (+%.1f %%); "
        "and the table read %.1f us\n",
        plain, recorded, 100 * (recorded - plain) / plain, read);
}
