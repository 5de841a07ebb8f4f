// The writers that `pna --batch` calls give exactly the bytes of the
// interactive reports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/app.hpp"
#include "output/flow_data_report.hpp"
#include "output/node_data_report.hpp"
#include "reports/file_lines.hpp"
#include "reports/printer_lines.hpp"
#include "support/capture_printer.hpp"
#include "support/design_reader.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"
#include "support/test_app.hpp"

namespace pna {
namespace {

struct Writers {
    const char* name;
    void (*interactive)(App&);
    void (*headless)(const Network&, LineSink&, const PagingPolicy&);
};

// Each row names one overloaded function twice; the pointer type of the member being initialised
// selects the App& or the Network overload.
const Writers kWriters[] = {
    {"flow", WriteFlowDataReport, WriteFlowDataReport},
    {"node", WriteNodeDataReport, WriteNodeDataReport},
};

TEST(ReportWriters, FilesAndPrinterJobsMatchTheInteractiveReports) {
    const std::string examples = std::string(std::getenv("PNA_DATA_DIR")) + "/examples/";
    for (const char* design :
         {"jeppson_2loop.pna", "jeppson_2loop_metric.pna", "jeppson_3loop.pna"}) {
        for (const Writers& writers : kWriters) {
            SCOPED_TRACE(std::string(design) + " " + writers.name);
            // Terminal, app and directory are new on each pass, so no output of an earlier report
            // can enter the comparison.
            ScriptedTerminal terminal;
            TestApp app(terminal);
            app.net = testing::ReadDesign(examples + design);
            CapturePrinter& interactivePrinter = app.capture;
            TempDir dir;

            app.report.OpenFile(dir / "app.prn", false);
            writers.interactive(app);
            FileLines file(dir / "batch.prn", false);
            writers.headless(app.net, file, FilePaging());
            // The headless writer leaves its sink open, so the caller closes it before the bytes
            // are read back.
            file.Close();
            EXPECT_EQ(FileBytes(dir / "batch.prn"), FileBytes(dir / "app.prn"));

            app.report.OpenPrinter(interactivePrinter);
            writers.interactive(app);
            CapturePrinter printer;
            PrinterLines job(printer);
            writers.headless(app.net, job, PrinterPaging());
            job.Close();
            EXPECT_EQ(printer.jobs, 1);
            EXPECT_EQ(printer.bytes, interactivePrinter.bytes);
            // Two empty reports would also compare equal; the size floor rules that out.
            EXPECT_GT(printer.bytes.size(), 300u);
        }
    }
}

}  // namespace
}  // namespace pna
