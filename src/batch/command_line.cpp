#include "batch/command_line.hpp"

#include <optional>

namespace pna {
namespace {

// Splits "--name=value" into its name and value; other arguments have no value.
struct Argument {
    std::string_view name;
    std::optional<std::string_view> value;
};

Argument SplitArgument(std::string_view arg) {
    const std::size_t equals = arg.find('=');
    if (!arg.starts_with("--") || equals == std::string_view::npos) return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// "flow", "node" or both, comma-separated.
bool ParseReports(std::string_view list, BatchOptions& options) {
    options.flowReport = options.nodeReport = false;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        if (name == "flow") {
            options.flowReport = true;
        } else if (name == "node") {
            options.nodeReport = true;
        } else {
            return false;
        }
        if (comma == std::string_view::npos) return true;
        list.remove_prefix(comma + 1);
    }
}

class Parser {
  public:
    explicit Parser(const std::vector<std::string_view>& args) : args_(args) {}

    CommandLine Parse() {
        while (next_ < args_.size() && result_.error.empty())
            Take(args_[next_++]);
        if (!result_.error.empty()) return Fail();
        if (help_) return {CommandAction::Help, {}, {}};
        if (version_) return {CommandAction::Version, {}, {}};
        if (!batch_ && !batchOption_.empty())
            return Fail(std::string(batchOption_) + " needs --batch");
        if (!batch_) return result_;
        if (result_.batch.design.empty()) return Fail("--batch needs a design file");
        result_.action = CommandAction::Batch;
        return result_;
    }

  private:
    void Take(std::string_view arg) {
        const Argument a = SplitArgument(arg);
        if (a.name == "--help" || a.name == "-h") {
            Flag(a, help_);
        } else if (a.name == "--version") {
            Flag(a, version_);
        } else if (a.name == "--batch") {
            batch_ = true;
            if (a.value) Design(*a.value);
        } else if (a.name == "--report") {
            const std::optional<std::string_view> list = BatchValue(a);
            if (list && !ParseReports(*list, result_.batch))
                Error("--report takes flow, node or flow,node, not \"" + std::string(*list) + "\"");
        } else if (a.name == "-o" || a.name == "--output") {
            const std::optional<std::string_view> dir = BatchValue(a);
            if (dir && dir->empty()) return Error(std::string(a.name) + " needs a directory");
            if (dir) result_.batch.outputDirectory = *dir;
        } else if (a.name == "--csv") {
            BatchFlag(a, result_.batch.csv);
        } else if (a.name == "--assumed-flows") {
            BatchFlag(a, result_.batch.assumedFlows);
        } else if (a.name.starts_with("-")) {
            Error("unknown option " + std::string(a.name));
        } else {
            batchOption_ = batchOption_.empty() ? "a design file" : batchOption_;
            Design(arg);
        }
    }

    void Design(std::string_view path) {
        if (path.empty()) return Error("an empty design file name");
        if (!result_.batch.design.empty()) return Error("more than one design file");
        result_.batch.design = path;
    }

    void Flag(const Argument& a, bool& flag) {
        if (a.value) return Error(std::string(a.name) + " takes no value");
        flag = true;
    }
    void BatchFlag(const Argument& a, bool& flag) {
        Remember(a);
        Flag(a, flag);
    }
    // The option's value: after "=" or the next argument.
    std::optional<std::string_view> Value(const Argument& a) {
        if (a.value) return a.value;
        if (next_ < args_.size()) return args_[next_++];
        Error(std::string(a.name) + " needs a value");
        return std::nullopt;
    }
    std::optional<std::string_view> BatchValue(const Argument& a) {
        Remember(a);
        return Value(a);
    }
    void Remember(const Argument& a) {
        if (batchOption_.empty()) batchOption_ = a.name;
    }

    void Error(std::string text) { result_.error = std::move(text); }
    CommandLine Fail(std::string text = {}) {
        return {CommandAction::UsageError, {}, text.empty() ? result_.error : std::move(text)};
    }

    const std::vector<std::string_view>& args_;
    std::size_t next_ = 0;
    CommandLine result_;
    bool batch_ = false;
    bool help_ = false;
    bool version_ = false;
    std::string_view batchOption_;  // the first batch option or design given
};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    return Parser(args).Parse();
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    return ParseCommandLine(std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

std::string UsageText() {
    return "Usage: pna\n"
           "       pna --batch DESIGN.pna [--report flow,node] [--csv] [-o DIR] [--assumed-flows]\n"
           "       pna --help | --version\n"
           "\n"
           "With no argument, the full-screen program.\n"
           "\n"
           "  --batch DESIGN.pna  retrieve the design, check it, solve it by Hardy Cross and\n"
           "                      write its reports, with no terminal; a finding of the check\n"
           "                      or a failure is an error (exit status 1)\n"
           "  --report LIST       the reports: flow, node or flow,node (the default)\n"
           "                      as NAME-flow.prn and NAME-node.prn, NAME being the design's\n"
           "                      file name without .pna\n"
           "  --csv               CSV (NAME-flow.csv, NAME-node.csv) in place of the text\n"
           "  -o, --output DIR    the directory of the reports (default: the current one)\n"
           "  --assumed-flows     make the assumed flows first, as Calculate > Assumed Flows\n"
           "  -h, --help          this text\n"
           "  --version           the program's version\n";
}

std::string VersionText() {
    return "pna " PNA_VERSION "\n";
}

}  // namespace pna
