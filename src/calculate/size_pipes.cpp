/*
 * Searches a pipe catalogue for the cheapest sizes that keep a minimum pressure head, and applies
 * them if the user agrees. SizePipes leads through the steps: catalogue file, form, a trial solve
 * of the present sizes, the search, the table of results and the last question. The search runs on
 * another thread while this one paints its progress and watches for Esc. The network in app.net is
 * left alone until "Apply", so leaving at any earlier step changes nothing.
 */
#include "calculate/size_pipes.hpp"

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "format/format_by_template.hpp"
#include "forms/item_form.hpp"
#include "output/report_paging.hpp"
#include "sizing/search.hpp"
#include "ui/dialogs.hpp"
#include "ui/file_dialogs.hpp"
#include "ui/form_values.hpp"
#include "ui/main_screen.hpp"

namespace pna {
namespace {

constexpr uint64_t kDefaultEvaluations = 20000;
// This is both the time between two repaints of the progress and about the longest an Esc waits to
// be noticed.
constexpr auto kProgressInterval = std::chrono::milliseconds(100);
constexpr int kProgressRow = 12;
constexpr int kProgressCol = 3;

struct SizingRequest {
    SizingTerms terms;
    uint64_t evaluations = kDefaultEvaluations;
};

// The first repaint clears away a form or progress lines before the alert, the second the alert
// itself.
void Tell(App& app, const std::string& text) {
    RedrawMainScreen(app);
    app.tk.ShowAlert({text, kMessageFrame});
    RedrawMainScreen(app);
}

// The pipe numbers of a text such as "3, 5 8"; those outside the network are
// left out.
std::vector<int> PipeNumbers(const std::string& text, int pipeCount) {
    std::vector<int> pipes;
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream words(spaced);
    // Reading ends at the first word that is not a number: "3, 5 x 8" gives 3 and 5. A number
    // given twice is kept twice, which does no harm as FreePipes only looks numbers up.
    for (int pipe = 0; words >> pipe;)
        if (pipe >= 1 && pipe <= pipeCount) pipes.push_back(pipe);
    return pipes;
}

// The complement of the held pipes, in ascending order: of 5 pipes with 2 and 4 held, 1, 3 and 5
// are free.
std::vector<int> FreePipes(const std::vector<int>& held, int pipeCount) {
    std::vector<int> free;
    for (int pipe = 1; pipe <= pipeCount; ++pipe)
        if (std::find(held.begin(), held.end(), pipe) == held.end()) free.push_back(pipe);
    return free;
}

std::optional<SizingRequest> AskRequest(App& app, Catalogue catalogue) {
    FormRecord form;
    form.title = "  Size Pipes from the Catalogue";
    form.fieldCount = 3;
    form.labels[1] = "Minimum Pressure Head (" + app.net.units.lengthUnitLabel + ")";
    form.labels[2] = "Pipes Held at Their Size";
    form.labels[3] = "Evaluations";
    // The network's own limit is the head the sizes must keep; a blank slot reads as 0.
    if (app.net.limits.minPressureHead)
        form.values[1] = NumberSlot(*app.net.limits.minPressureHead);
    form.values[3] = std::to_string(kDefaultEvaluations);
    const FormResult answer = RunForm(app, form);
    RedrawMainScreen(app);
    if (answer != FormResult::Continued) return std::nullopt;
    SizingRequest request;
    request.terms.catalogue = std::move(catalogue);
    request.terms.minPressureHead = SingleFromSlot(form.values[1]);
    const std::vector<int> held = PipeNumbers(form.values[2], app.net.pipeCount);
    request.terms.freePipes = FreePipes(held, app.net.pipeCount);
    // A float slot: the counts a search wants pass the 16-bit integers.
    const float evaluations = SingleFromSlot(form.values[3]);
    // The fraction is cut off, so 2500.7 asks for 2500. Anything below 1, a blank slot included,
    // leaves the default count in place.
    if (evaluations >= 1) request.evaluations = static_cast<uint64_t>(evaluations);
    return request;
}

// Empty both when no file was chosen and when the file could not be read; only the second case is
// explained to the user, so the caller can simply stop.
std::optional<Catalogue> AskCatalogue(App& app) {
    const std::string path = ChooseFile(app, "*.csv");
    RedrawMainScreen(app);
    if (path.empty()) return std::nullopt;
    try {
        return LoadCatalogue(path);
    } catch (const CatalogueError& error) {
        Tell(app, "The pipe catalogue cannot be read:|" + std::string(error.what()));
        return std::nullopt;
    }
}

void ShowProgress(App& app, const SizingProgress& progress, double seconds) {
    // Before any time has passed the rate is shown as 0 rather than divided by zero; 5000
    // evaluations in 2.5 seconds show as 2000.
    const double rate = seconds > 0 ? progress.evaluations / seconds : 0;
    Console& console = app.tk.console();
    console.Locate(kProgressRow, kProgressCol);
    console.Print(FormatByTemplate("EVALUATIONS ######## ( ####### /s) ",
                                   {static_cast<double>(progress.evaluations), rate}));
    if (progress.found)
        console.Print(FormatByTemplate("BEST COST ##########.## LOWEST ####.##",
                                       {progress.bestCost, progress.bestLowestPressure}));
    else
        console.Print("NO FEASIBLE DESIGN YET                ");
    console.Locate(kProgressRow + 1, kProgressCol);
    console.Print("Esc ends the search and keeps the best design so far");
    console.Flush();
}

// Takes waiting events off the queue up to the first Esc. Other keys pressed during the search are
// dropped on the way, so they do not pile up for the key wait of the table.
bool EscPressed(App& app) {
    while (const auto event = app.tk.terminal().PollEvent())
        if (event->kind == InputEvent::Kind::Key && event->key == KeyEsc) return true;
    return false;
}

// The task uses problem and control by reference, so both must outlive it. The future is declared
// after control and is therefore destroyed first, and the destructor of a future from std::async
// waits for its task, even when an exception leaves this function.
SizingResult RunSearch(App& app, const SizingProblem& problem, uint64_t evaluations) {
    SearchControl control;
    const auto started = std::chrono::steady_clock::now();
    auto search = std::async(std::launch::async, [&] {
        return SearchDesign(problem, {1, evaluations, HardwareThreads()}, control);
    });
    while (search.wait_for(kProgressInterval) != std::future_status::ready) {
        // This only asks the search to stop; the loop goes on painting until the search has
        // returned with what it has.
        if (EscPressed(app)) control.RequestStop();
        ShowProgress(
            app, control.Progress(),
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    // An exception thrown in the search comes out here, on the calling thread.
    return search.get();
}

std::string SizeText(float diameter, const std::string& unit) {
    return FormatByTemplate("####.## ", {diameter}) + unit;
}

constexpr std::string_view kTableHeading =
    "  Pipe   Old Size       New Size          Cost   Lowest Pressure";

// The old sizes come from the problem's base network, the pressures from the solved copy with the
// new sizes. A row's index counts the free pipes and is not a pipe number.
void WriteTable(ReportChannel& out, const SizingProblem& problem, const SizingResult& result,
                const Network& sized) {
    const Network& old = problem.Base();
    const PagingPolicy paging = PagingFor(out);
    out.ClearScreen();
    out.Text(kTableHeading);
    out.EndLine();
    for (int i = 0; i < problem.Dimension(); ++i) {
        // Breaks come before a row, never after the last one: with 20 rows a page, 20 pipes fill
        // one page and a 21st opens the next. The test for i > 0 keeps the first page from waiting
        // at once.
        if (i > 0 && i % paging.rowsPerPage == 0) {
            paging.Wait();
            out.ClearScreen();
            out.Text(kTableHeading);
            out.EndLine();
        }
        // With pipes 2 and 4 held, i = 1 is pipe 3. The networks are indexed by this number, while
        // result.design and PipeCost take i.
        const int pipe = problem.FreePipes()[i];
        const Pipe& p = sized.pipes[pipe];
        // The lower of the heads at the two ends, so a row shows the weaker end of its pipe; the
        // lowest of the whole network is in the last line.
        const float lowest =
            std::min(sized.nodes[p.fromNode].pressureHead, sized.nodes[p.toNode].pressureHead);
        out.Text(FormatByTemplate(" ####  ", {static_cast<int16_t>(pipe)}));
        out.Text(SizeText(old.pipes[pipe].diameter, old.units.diameterUnitLabel));
        out.MoveToColumn(24);
        out.Text(problem.Sizes()[result.design[i]].name);
        out.MoveToColumn(36);
        out.Text(FormatByTemplate("##########.##   ####.##",
                                  {problem.PipeCost(i, result.design[i]), lowest}));
        out.EndLine();
    }
    out.Text(
        FormatByTemplate(" Total cost ##########.##, lowest pressure head ####.## ",
                         {result.evaluation.cost, result.evaluation.lowestPressure}) +
        old.units.lengthUnitLabel +
        FormatByTemplate(" at node ###", {static_cast<int16_t>(result.evaluation.lowestNode)}));
    out.EndLine();
}

// The table on the screen, a page of rows at a time, until a key is pressed.
void ShowTable(App& app, const SizingProblem& problem, const SizingResult& result,
               const Network& sized) {
    app.report.OpenScreen(app.tk.console());
    WriteTable(app.report, problem, result, sized);
    app.report.WaitKey();
    app.report.Close();
    RedrawMainScreen(app);
}

}  // namespace

void SizePipes(App& app) {
    if (NoInitialInformation(app, app.net.pipeCount)) return;
    std::optional<Catalogue> catalogue = AskCatalogue(app);
    if (!catalogue) return;
    const std::optional<SizingRequest> request = AskRequest(app, std::move(*catalogue));
    // With every pipe held there is nothing to size, and the command ends like a cancelled one.
    if (!request || request->terms.freePipes.empty()) return;
    const SizingProblem problem(app.net, request->terms);
    // The present sizes are tried first: a network that does not converge with them is sent to the
    // Hardy Cross command instead of into a long search.
    if (!problem.Evaluate(problem.CurrentDesign()).converged) {
        Tell(app,
             "Your network does not solve as it stands.|Please use <Calculate> <Hardy Cross> "
             "first.");
        return;
    }
    const SizingResult result = RunSearch(app, problem, request->evaluations);
    if (!result.found) {
        Tell(app, "No sizes of the catalogue keep every node at|the minimum pressure head." +
                      std::string("|Your network is left as it was."));
        return;
    }
    // The search hands back the chosen sizes and their evaluation, not a network. Solving the
    // design once more gives the network whose heads fill the table and which "Apply" copies.
    CandidateSolver solver(problem);
    solver.Solve(result.design);
    ShowTable(app, problem, result, solver.Solved());
    const int answer = app.tk.ShowAlert(
        {"Apply the new sizes to your network?|", kMessageFrame, {"Apply", "Cancel"}});
    // The whole solved network is taken over, so the new sizes arrive together with the results
    // that belong to them. Any answer but 1 keeps the old network.
    if (answer == 1) app.net = solver.Solved();
    RedrawMainScreen(app);
}

}  // namespace pna
