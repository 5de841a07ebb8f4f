/*
 * Prints the solver's recorded passes as a hand calculation: for each pass its loops, for each
 * loop its pipes and sums, then the closing line of the pass. All body lines go through one
 * counter that drives the page breaks, while the header goes straight to the sink and is not
 * counted. The number templates are built once and handed down through the pass and loop writers.
 * A pass or loop may therefore be split by a page break at any line.
 */
#include "reports/iteration_table_text.hpp"

#include <string>

#include "format/format_by_template.hpp"
#include "reports/report_pages.hpp"

namespace pna {
namespace {

constexpr int kUnderlineLength = 76;
constexpr char kNumberField[] = "##.####^^^^";

// Writes four lines that the page count leaves out, so a printer page of 55 rows holds 59 lines
// before its form feed. It must not write through PagedLines, because a page break calls it from
// inside that class.
void WriteHeader(const Network& net, LineSink& out) {
    out.Text("        Iteration Table for Network ");
    out.Text(net.engineerName);
    out.Text("  Project  ");
    out.Text(net.projectName);
    out.EndLine();
    out.Line("  Hardy Cross passes of the last solve; Q in cfs, h in Feet (the working units)");
    out.Line(std::string(kUnderlineLength, '_'));
    out.Line("      Pipe        K            Q            h            h/Q");
}

// Counts the lines, so that the pages break as those of the other reports.
class PagedLines {
  public:
    PagedLines(LineSink& out, ReportPages& pages) : out_(out), pages_(pages) {}
    void Line(const std::string& text) {
        out_.Line(text);
        // The count rises before the call because rows are numbered from 1; passing 0 would break
        // the page after the very first line.
        pages_.AfterRow(++lines_);
    }

  private:
    LineSink& out_;
    ReportPages& pages_;
    int lines_ = 0;
};

// Each template is shorter than the 76-character underline, so one counted line stays one printed
// line on an 80-column sink. The widest, sums, takes 66 characters.
struct Templates {
    NumberTemplate loopTitle{" Pass ####   Loop ###"};
    NumberTemplate entry{std::string("      ####  ") + kNumberField + "  " + kNumberField + "  " +
                         kNumberField + "  " + kNumberField};
    NumberTemplate sums{std::string("    Sum h ") + kNumberField + "   1.85 Sum|h/Q| " +
                        kNumberField + "   dQ " + kNumberField};
    NumberTemplate passEnd{std::string(" Pass #### largest |dQ| ") + kNumberField +
                           "   tolerance " + kNumberField};
    NumberTemplate leftOut{"   (passes #### to #### are left out of the table: #### passes)"};
};

void WriteLoop(const IterationTable& table, const IterationPass& pass, const IterationLoop& loop,
               const Templates& layout, PagedLines& lines) {
    // The casts select the 16-bit integer kind of template value, which the other numbers here do
    // not need.
    lines.Line(layout.loopTitle.Format(
        {static_cast<int16_t>(pass.pass), static_cast<int16_t>(loop.loop)}));
    for (const LoopEntryDetail& entry : table.EntriesOf(loop)) {
        lines.Line(layout.entry.Format(
            {entry.pipe, entry.resistance, entry.flow, entry.head, entry.headPerFlow}));
    }
    lines.Line(layout.sums.Format({loop.headSum, loop.derivativeSum, loop.correction}));
}

void WritePass(const IterationTable& table, const IterationPass& pass, const Templates& layout,
               PagedLines& lines) {
    for (const IterationLoop& loop : table.LoopsOf(pass))
        WriteLoop(table, pass, loop, layout, lines);
    lines.Line(layout.passEnd.Format(
        {static_cast<int16_t>(pass.pass), pass.largestCorrection, pass.tolerance}));
}

void WritePasses(const IterationTable& table, PagedLines& lines) {
    const Templates layout;
    const std::size_t count = table.passes.size();
    for (std::size_t i = 0; i < count; ++i) {
        const IterationPass& pass = table.passes[i];
        // The gap lies just before the last pass, so its note is written there. With kept passes 1
        // to 20 and a last pass 50, first is 21 and the note reads 21 to 49, 29 passes. A table
        // with passes left out must hold at least one pass before the last, since passes[i - 1] is
        // read.
        if (table.passesLeftOut > 0 && i + 1 == count) {
            const int first = table.passes[i - 1].pass + 1;
            lines.Line(layout.leftOut.Format({static_cast<int16_t>(first),
                                              static_cast<int16_t>(pass.pass - 1),
                                              static_cast<int16_t>(table.passesLeftOut)}));
        }
        WritePass(table, pass, layout, lines);
    }
    // These closing notes are counted lines too. An empty table gets only the first one, whatever
    // its balanced flag says.
    if (count == 0)
        lines.Line("   No Hardy Cross passes have run since the program started.");
    else if (!table.balanced)
        lines.Line("   The run ended before the flows balanced.");
}

}  // namespace

void WriteIterationTable(const IterationTable& table, const Network& net, LineSink& out,
                         const PagingPolicy& paging) {
    ReportPages pages(out, paging, [&] { WriteHeader(net, out); });
    pages.Start();
    // Made after Start, and only one per report, since a second counter would begin at 1 again and
    // shift the page breaks.
    PagedLines lines(out, pages);
    WritePasses(table, lines);
    pages.Finish();
}

}  // namespace pna
