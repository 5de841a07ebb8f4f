/*
 * Turns the argument list into a CommandLine in three stages. Arguments first splits
 * "--name=value" into the form CLI11 can read; CLI11 then sets the flags and stores the values as
 * text; Check finally tests each option given, converts the numbers and looks at how the options
 * combine. The first mistake found ends the work and comes back as a UsageError with its message.
 * The order of the checks therefore decides which of several mistakes the user is told about.
 */
#include "batch/command_line.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <set>

#include "picture/report_picture.hpp"

namespace pna {
namespace {

// Used in place of the positional's internal name, so that a file name on its own gives "a design
// file needs --batch".
constexpr std::string_view kDesignArgument = "a design file";

// "flow", "node", "iterations", comma-separated.
bool ParseReports(std::string_view list, BatchOptions& options) {
    // The list replaces the default reports and does not add to them: "node" alone turns the flow
    // report off.
    options.flowReport = options.nodeReport = options.iterationsReport = false;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        if (name == "flow") {
            options.flowReport = true;
        } else if (name == "node") {
            options.nodeReport = true;
        } else if (name == "iterations") {
            options.iterationsReport = true;
        } else {
            return false;
        }
        if (comma == std::string_view::npos) return true;
        // After a trailing comma an empty name is left for the next turn, so "flow," is refused,
        // as an empty list is.
        list.remove_prefix(comma + 1);
    }
}

// The whole text as a number of the type, within its range; nothing else.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    // from_chars skips no blanks and takes no plus sign. For a whole number, "20k" is read as 20
    // with end at the k, and the comparison of end then refuses it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The options of the sizing, which need --size.
constexpr std::string_view SizingOptions[] = {"--min-pressure", "--seed",  "--evaluations",
                                              "--threads",      "--exact", "--save"};

// The arguments as CLI11 is given them. CLI11 reads "--name=" as a name with no
// value and "--flag=value" as a flag's value, so "--name=value" of a value option
// becomes two arguments (an empty value then reaches the option, as "-o ''" does),
// and a flag given a value is the mistake it always was.
class Arguments {
  public:
    Arguments(const std::vector<std::string_view>& args, const CLI::App& app) {
        // Once there is an error the remaining arguments are left out; Parse returns that error
        // before CLI11 sees the incomplete list.
        for (const std::string_view arg : args)
            if (error_.empty()) Spread(arg, app);
        std::reverse(spread_.begin(), spread_.end());  // CLI11 takes them last first
    }
    // Not const, because CLI11 takes the vector by reference and consumes it while parsing.
    std::vector<std::string>& Spread() { return spread_; }
    const std::vector<std::string>& BatchDesigns() const { return batchDesigns_; }
    const std::string& Error() const { return error_; }

  private:
    void Spread(std::string_view arg, const CLI::App& app) {
        const std::size_t equals = arg.find('=');
        // Arguments with a single dash or none pass unchanged, so a design file named "a=b.pna"
        // stays whole.
        if (!arg.starts_with("--") || equals == std::string_view::npos) {
            spread_.emplace_back(arg);
            return;
        }
        // Only the first equals sign divides: "--save=a=b.pna" becomes "--save" and "a=b.pna".
        const std::string name(arg.substr(0, equals));
        const std::string_view value = arg.substr(equals + 1);
        const CLI::Option* option = app.get_option_no_throw(name);
        if (option == nullptr) {
            spread_.emplace_back(arg);  // CLI11 names it as unknown
        } else if (name == "--batch") {
            // --batch is a flag to CLI11 and would be refused by the next test, so it is handled
            // first and its value kept aside for Parse.
            spread_.push_back(name);
            batchDesigns_.emplace_back(value);
        } else if (option->get_expected_min() == 0) {
            // CLI11 expects at least 0 values for a flag, which tells it from a value option:
            // "--csv=yes" ends here.
            error_ = name + " takes no value";
        } else {
            spread_.push_back(name);
            spread_.emplace_back(value);
        }
    }

    std::vector<std::string> spread_;
    std::vector<std::string> batchDesigns_;  // the values of --batch=DESIGN
    std::string error_;
};

// The constructor binds the options to this object's own members by reference, so the parser has
// to stay in place while it parses. It also keeps what it has read, so it serves one command line.
class Parser {
  public:
    Parser() {
        app_.set_help_flag();  // ours: a mistake anywhere wins over --help
        app_.add_flag("-h,--help", help_);
        app_.add_flag("--version", version_);
        app_.add_flag("--batch", batch_);
        Value("--report", reports_);
        // Two options share one target, so that a missing directory is reported under the name the
        // user typed, -o or --output.
        Value("-o", output_);
        Value("--output", output_);
        app_.add_flag("--csv", result_.batch.csv);
        app_.add_flag("--assumed-flows", result_.batch.assumedFlows);
        app_.add_flag("--strict", result_.batch.strict);
        Value("--plot", result_.batch.plot);
        Value("--plot-colour", result_.batch.plotColour);
        Value("--size", result_.batch.catalogue);
        // The numbers are bound as text; NumberError converts them and can quote the text as typed
        // in its messages.
        Value("--min-pressure", minPressure_);
        Value("--seed", seed_);
        Value("--evaluations", evaluations_);
        Value("--threads", threads_);
        app_.add_flag("--exact", result_.batch.exact);
        Value("--save", result_.batch.save);
        // A vector accepts several file names, which leaves it to Check to report a second one.
        app_.add_option("design", designs_);
    }

    CommandLine Parse(const std::vector<std::string_view>& args) {
        // Arguments looks the names up in app_, so the options must be registered by now, as the
        // constructor has done.
        Arguments spread(args, app_);
        if (!spread.Error().empty()) return Fail(spread.Error());
        try {
            app_.parse(spread.Spread());
        } catch (const CLI::ExtrasError&) {
            return Fail("unknown option " + app_.remaining().front());
        } catch (const CLI::ArgumentMismatch&) {
            // Only the last argument can lack its value: every other one takes the next.
            return Fail(std::string(args.back().substr(0, args.back().find('='))) +
                        " needs a value");
        }
        // This has to follow the parse, which fills designs_ with the positional names. With
        // "--batch=a.pna b.pna" the list then holds both, and Check refuses it as more than one
        // design.
        designs_.insert(designs_.begin(), spread.BatchDesigns().begin(),
                        spread.BatchDesigns().end());
        return Check();
    }

  private:
    void Value(const char* name, std::string& target) {
        // With TakeLast a repeated option is no mistake: "--seed x --seed 2" leaves "2", and the
        // earlier text is never checked. Without it CLI11 would throw on the repeat.
        app_.add_option(name, target)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }

    // The options in the order given, each checked once, then what they mean together.
    CommandLine Check() {
        std::set<const CLI::Option*> seen;
        std::string firstBatchOption;
        for (const CLI::Option* option : app_.parse_order()) {
            // parse_order can list a repeated option more than once; as only its last value is
            // kept, one check is enough.
            if (!seen.insert(option).second) continue;
            const std::string name = option->get_name();
            if (std::string error = ValueError(name); !error.empty()) return Fail(error);
            // Kept for the message about a lacking --batch, which names the first such option
            // typed: "--csv --seed 3" gives "--csv needs --batch".
            if (firstBatchOption.empty() && IsBatchOption(name))
                firstBatchOption = name == "design" ? kDesignArgument : name;
        }
        if (std::string error = DesignError(); !error.empty()) return Fail(error);
        // Placed after the checks of single values and before those of combinations: "--help
        // --csv" shows the help, while "--help --seed x" is an error. Help also wins over version.
        if (help_) return {CommandAction::Help, {}, {}};
        if (version_) return {CommandAction::Version, {}, {}};
        if (!batch_ && !firstBatchOption.empty()) return Fail(firstBatchOption + " needs --batch");
        // With no option and no file name given, the default result stands, whose action is
        // Interactive.
        if (!batch_) return {};
        if (designs_.empty()) return Fail("--batch needs a design file");
        if (designs_.size() > 1) return Fail("more than one design file");
        if (std::string error = SizingError(); !error.empty()) return Fail(error);
        result_.batch.design = designs_.front();
        // ParseReports clears all three reports before it reads, so it is called only when the
        // option was given; otherwise the defaults would be lost. ValueError has already accepted
        // the list.
        if (app_.count("--report") > 0) ParseReports(reports_, result_.batch);
        if (!output_.empty()) result_.batch.outputDirectory = output_;
        result_.action = CommandAction::Batch;
        return result_;
    }

    // An empty result means that the value is good. ParseReports is tried on a scratch object
    // here, so a bad list leaves result_ alone.
    std::string ValueError(const std::string& name) {
        BatchOptions reports;
        if (name == "--report" && !ParseReports(reports_, reports))
            return "--report takes flow, node, iterations or a list of them, not \"" + reports_ +
                   "\"";
        // The format and the colour are used only for the verdict; BatchOptions carries the texts,
        // and PictureFile converts them again.
        PictureFormat format;
        if (name == "--plot" && !PictureFormatOf(result_.batch.plot, format))
            return "--plot takes a file name ending in .svg, .pdf or .png, not \"" +
                   result_.batch.plot + "\"";
        PictureColour colour;
        if (name == "--plot-colour" && !PictureColourOf(result_.batch.plotColour, colour))
            return "--plot-colour takes pressure, head, velocity or flow, not \"" +
                   result_.batch.plotColour + "\"";
        if ((name == "-o" || name == "--output") && output_.empty())
            return name + " needs a directory";
        return NumberError(name);
    }

    // Checks and converts in one step: ParseNumber writes straight into the batch options, and a
    // number that was not given keeps its default.
    std::string NumberError(const std::string& name) {
        auto& batch = result_.batch;
        // The condition is a negated "at least 0", so "nan", which from_chars can read, is refused
        // as well.
        if (name == "--min-pressure" &&
            !(ParseNumber(minPressure_, batch.minPressure) && batch.minPressure >= 0))
            return "--min-pressure takes a head of 0 or more, not \"" + minPressure_ + "\"";
        // The seed is unsigned, for which from_chars takes no minus sign, so "-1" is refused; 0 is
        // accepted.
        if (name == "--seed" && !ParseNumber(seed_, batch.seed))
            return "--seed takes a whole number, not \"" + seed_ + "\"";
        if (name == "--evaluations" &&
            !(ParseNumber(evaluations_, batch.evaluations) && batch.evaluations > 0))
            return "--evaluations takes a whole number above 0, not \"" + evaluations_ + "\"";
        // A typed 0 is refused, although 0 is the default that ThreadsOf turns into the hardware's
        // thread count.
        if (name == "--threads" && !(ParseNumber(threads_, batch.threads) && batch.threads > 0))
            return "--threads takes a whole number above 0, not \"" + threads_ + "\"";
        if ((name == "--size" && batch.catalogue.empty()) ||
            (name == "--save" && batch.save.empty()))
            return name + " needs a file name";
        return {};
    }

    std::string SizingError() const {
        if (app_.count("--size") > 0) {
            // Asks for the count and not the value, since a minimum pressure of 0 is both the
            // default and a valid choice.
            if (app_.count("--min-pressure") == 0) return "--size needs --min-pressure";
            return {};
        }
        // The first match in the array's order is named, not the first typed: "--save x --seed 2"
        // reports --seed.
        for (const std::string_view name : SizingOptions)
            if (app_.count(std::string(name)) > 0) return std::string(name) + " needs --size";
        return {};
    }

    std::string DesignError() const {
        for (const std::string& design : designs_) {
            // A name with a leading dash can arrive through "--batch=-x", and is then told as the
            // unknown option "-x".
            if (design.starts_with("-")) return "unknown option " + design;
            if (design.empty()) return "an empty design file name";
        }
        return {};
    }

    // "-h" needs no test of its own, since CLI11 names an option that has both forms by its long
    // one.
    static bool IsBatchOption(const std::string& name) {
        return name != "--help" && name != "--version" && name != "--batch";
    }

    CommandLine Fail(std::string text) { return {CommandAction::UsageError, {}, std::move(text)}; }

    CLI::App app_;
    CommandLine result_;
    bool help_ = false;
    bool version_ = false;
    bool batch_ = false;
    std::string reports_;
    std::string output_;
    std::string minPressure_;
    std::string seed_;
    std::string evaluations_;
    std::string threads_;
    std::vector<std::string> designs_;  // positional, and the value of --batch=DESIGN
};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    return Parser().Parse(args);
}
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    // With an argc of 0 there is no program name to skip, and the range is empty.
    return ParseCommandLine(std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

// The defaults in this text are typed out by hand, so a change to BatchOptions or to the options
// in Parser has to be repeated here.
std::string UsageText() {
    return "Usage: pna\n"
           "       pna --batch DESIGN.pna [--report flow,node,iterations] [--csv] [-o DIR]\n"
           "                  [--assumed-flows] [--strict] [--plot NAME.svg|.pdf|.png\n"
           "                  [--plot-colour pressure|head|velocity|flow]]\n"
           "                  [--size CATALOGUE.csv --min-pressure H [--seed N] [--evaluations N]\n"
           "                   [--threads N] [--exact] [--save SIZED.pna]]\n"
           "       pna --help | --version\n"
           "\n"
           "With no argument, the full-screen program.\n"
           "\n"
           "  --batch DESIGN.pna  retrieve the design, check it, solve it by Hardy Cross and\n"
           "                      write its reports, with no terminal; a finding of the check\n"
           "                      or a failure is an error (exit status 1)\n"
           "  --report LIST       the reports: flow, node, iterations, comma-separated\n"
           "                      (flow,node by default) as NAME-flow.prn, NAME-node.prn and\n"
           "                      NAME-iterations.prn (the Hardy Cross passes, always text),\n"
           "                      NAME being the design's file name without .pna\n"
           "  --csv               CSV (NAME-flow.csv, NAME-node.csv) in place of the text\n"
           "  -o, --output DIR    the directory of the reports (default: the current one)\n"
           "  --assumed-flows     make the assumed flows first, as Calculate > Assumed Flows\n"
           "  --strict            exit with status 3 when a result is outside the design\n"
           "                      limits (each is named on standard error in any case)\n"
           "  --plot FILE         a picture of the solved network, SVG, PDF or PNG by the\n"
           "                      name's ending; a bare name goes into the output directory\n"
           "  --plot-colour WHAT  its colour scale: pressure (the default) or head at the\n"
           "                      nodes, velocity or flow in the pipes\n"
           "  --size CATALOGUE    the least-cost sizes from the catalogue that keep every node\n"
           "                      at --min-pressure H (the design's length unit); the reports\n"
           "                      are of the sized design, its cost goes to standard output\n"
           "  --seed N            the search's seed (default 1); the same seed, evaluations\n"
           "                      and threads give the same sizes\n"
           "  --evaluations N     whole solves the search may make (default 20000)\n"
           "  --threads N         threads of the search (default: every core)\n"
           "  --exact             then prove the least cost by branch and bound\n"
           "  --save SIZED.pna    write the sized design there\n"
           "  -h, --help          this text\n"
           "  --version           the program's version\n";
}

std::string VersionText() {
    // PNA_VERSION has to be a macro for a string literal, as it is joined to its neighbours at
    // compile time.
    return "pna " PNA_VERSION "\n";
}

}  // namespace pna
