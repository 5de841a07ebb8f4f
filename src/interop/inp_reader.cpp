#include "interop/inp_reader.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "format/letter_case.hpp"
#include "interop/flow_units.hpp"
#include "interop/import_refusal.hpp"

namespace pna {
namespace {

// "word" in quotes, built by appends (g++ 12 warns falsely on a literal + string).
std::string Quoted(std::string_view word) {
    std::string quoted("\"");
    quoted.append(word).append("\"");
    return quoted;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// One line of a section: its words, and where it stands for a refusal.
class InpLine {
  public:
    InpLine(std::string_view text, int number, const std::string& section, const std::string& file)
        : place_{number, section, {}}, file_(file) {
        std::size_t at = 0;
        while (true) {
            while (at < text.size() && IsBlank(text[at]))
                ++at;
            if (at == text.size()) break;
            const std::size_t end =
                std::find_if(text.begin() + at, text.end(), IsBlank) - text.begin();
            words_.push_back(text.substr(at, end - at));
            at = end;
        }
        if (!words_.empty()) place_.item = words_.front();
    }

    std::size_t Size() const { return words_.size(); }
    std::string_view Word(std::size_t i) const { return words_[i]; }
    const InpPlace& Place() const { return place_; }

    // The number in word i; one that does not read, or beyond a float, is refused.
    double Number(std::size_t i) const {
        double value = 0;
        const std::string_view word = words_[i];
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
            std::fabs(value) > std::numeric_limits<float>::max())
            Refuse(Quoted(word).append(" does not read as a number"));
        return value;
    }
    // Word i must be there.
    void Need(std::size_t count) const {
        if (words_.size() < count) Refuse("a value is missing");
    }

    [[noreturn]] void Refuse(const std::string& why) const { throw RefusalAt(file_, place_, why); }

  private:
    std::vector<std::string_view> words_;
    InpPlace place_;
    const std::string& file_;
};

// What the reading knows beyond the model: the IDs seen, for duplicates.
struct Reading {
    InpModel model;
    std::set<std::string, std::less<>> nodeIds;
    std::set<std::string, std::less<>> linkIds;
    bool ended = false;  // [END] met: the rest of the file is not read
};

void NewId(std::set<std::string, std::less<>>& ids, const InpLine& line) {
    if (!ids.insert(std::string(line.Word(0))).second) line.Refuse("a second item of this ID");
}

void ReadTitle(const InpLine& line, Reading& r) {
    std::string text;
    for (std::size_t i = 0; i < line.Size(); ++i)
        text.append(i == 0 ? "" : " ").append(line.Word(i));
    r.model.title.push_back(text);
}

// ID Elevation [Demand [Pattern]]
void ReadJunction(const InpLine& line, Reading& r) {
    line.Need(2);
    NewId(r.nodeIds, line);
    InpJunction junction{line.Place(), line.Number(1), line.Size() > 2 ? line.Number(2) : 0, false};
    r.model.junctions.push_back(junction);
}

// ID Head [Pattern]
void ReadReservoir(const InpLine& line, Reading& r) {
    line.Need(2);
    NewId(r.nodeIds, line);
    if (!r.model.reservoirs.empty())
        line.Refuse("a second reservoir: PNA's network has one supply of known head, node 1");
    r.model.reservoirs.push_back({line.Place(), line.Number(1)});
}

void RefuseTank(const InpLine& line, Reading&) {
    line.Refuse("a tank: PNA holds one reservoir, junctions and pipes");
}
void RefusePump(const InpLine& line, Reading&) {
    line.Refuse("a pump: PNA holds pipes only");
}
void RefuseValve(const InpLine& line, Reading&) {
    line.Refuse("a valve: PNA holds pipes only");
}

// Status words a pipe may carry; only an open pipe is a pipe PNA can hold.
void PipeStatus(const InpLine& line, std::string_view word) {
    const std::string status = UpperCase(word);
    if (status == "CV") line.Refuse("a check-valve pipe: PNA's pipes carry flow both ways");
    if (status == "CLOSED") line.Refuse("a closed pipe: PNA's pipes are open");
    if (status != "OPEN") line.Refuse(Quoted(word).append(" is no pipe status"));
}

// ID Node1 Node2 Length Diameter Roughness [MinorLoss] [Status]; with seven words
// the seventh is a status or a minor loss, as EPANET reads it.
void ReadPipe(const InpLine& line, Reading& r) {
    line.Need(6);
    NewId(r.linkIds, line);
    InpPipe pipe{line.Place(),
                 std::string(line.Word(1)),
                 std::string(line.Word(2)),
                 line.Number(3),
                 line.Number(4),
                 line.Number(5)};
    if (pipe.length <= 0 || pipe.diameter <= 0 || pipe.roughness <= 0)
        line.Refuse("a length, diameter and roughness must be greater than 0");
    if (line.Size() == 7) {
        const bool status = std::isalpha(static_cast<unsigned char>(line.Word(6).front())) != 0;
        if (status)
            PipeStatus(line, line.Word(6));
        else
            pipe.minorLoss = line.Number(6);
    } else if (line.Size() >= 8) {
        pipe.minorLoss = line.Number(6);
        PipeStatus(line, line.Word(7));
    }
    if (pipe.minorLoss != 0) r.model.minorLosses.push_back(pipe.place.item);
    r.model.pipes.push_back(std::move(pipe));
}

// Junction Demand [Pattern] [;Category]: the first line for a junction replaces
// its [JUNCTIONS] demand, later ones add to it (EPANET's rule).
void ReadDemand(const InpLine& line, Reading& r) {
    line.Need(2);
    const double demand = line.Number(1);
    auto junction =
        std::find_if(r.model.junctions.begin(), r.model.junctions.end(),
                     [&](const InpJunction& j) { return j.place.item == line.Word(0); });
    if (junction == r.model.junctions.end()) line.Refuse("no junction of this ID");
    junction->demand = (junction->demandsListed ? junction->demand : 0) + demand;
    junction->demandsListed = true;
}

// Node Coefficient: an emitter's flow depends on pressure, which PNA does not model.
void ReadEmitter(const InpLine& line, Reading& r) {
    line.Need(2);
    if (line.Number(1) != 0) r.model.emitters.push_back(line.Place().item);
}

// Link Status|Setting: only "Open" leaves a pipe as PNA holds it.
void ReadStatus(const InpLine& line, Reading&) {
    line.Need(2);
    PipeStatus(line, line.Word(1));
}

void ReadCoordinate(const InpLine& line, Reading& r) {
    line.Need(3);
    r.model.coordinates[std::string(line.Word(0))] = {line.Number(1), line.Number(2)};
}

// The options PNA uses: UNITS, HEADLOSS, DEMAND MULTIPLIER; the others are EPANET's
// own solver's and the simulation's.
void ReadOption(const InpLine& line, Reading& r) {
    const std::string key = UpperCase(line.Word(0));
    if (key == "UNITS") {
        line.Need(2);
        const std::optional<FlowUnit> unit = FindFlowUnit(line.Word(1));
        if (!unit) line.Refuse(Quoted(line.Word(1)).append(" is no flow unit"));
        r.model.flowUnit = *unit;
    } else if (key == "HEADLOSS") {
        line.Need(2);
        if (UpperCase(line.Word(1)) != "H-W")
            line.Refuse("head losses by " + std::string(line.Word(1)) +
                        ": PNA uses Hazen-Williams (H-W)");
    } else if (key == "DEMAND" && line.Size() >= 3 && UpperCase(line.Word(1)) == "MULTIPLIER") {
        r.model.demandMultiplier = line.Number(2);
    }
}

void ReadOver(const InpLine&, Reading&) {}

struct SectionReader {
    std::string_view name;
    void (*read)(const InpLine&, Reading&);
};
// Every section EPANET writes, with what PNA does with its lines; a section not
// here is read over like [TAGS] and named in the notice.
constexpr std::array kSections{
    SectionReader{"TITLE", ReadTitle},
    SectionReader{"JUNCTIONS", ReadJunction},
    SectionReader{"RESERVOIRS", ReadReservoir},
    SectionReader{"TANKS", RefuseTank},
    SectionReader{"PIPES", ReadPipe},
    SectionReader{"PUMPS", RefusePump},
    SectionReader{"VALVES", RefuseValve},
    SectionReader{"DEMANDS", ReadDemand},
    SectionReader{"EMITTERS", ReadEmitter},
    SectionReader{"STATUS", ReadStatus},
    SectionReader{"COORDINATES", ReadCoordinate},
    SectionReader{"OPTIONS", ReadOption},
    SectionReader{"END", ReadOver},
};

const SectionReader* FindSection(std::string_view name) {
    for (const SectionReader& section : kSections)
        if (section.name == name) return &section;
    return nullptr;
}

// The section a "[NAME]" line opens: the name between the brackets, upper case.
std::string SectionName(std::string_view line) {
    const std::size_t close = line.find(']');
    std::string_view name = line.substr(1, close == std::string_view::npos ? line.npos : close - 1);
    while (!name.empty() && IsBlank(name.back()))
        name.remove_suffix(1);
    while (!name.empty() && IsBlank(name.front()))
        name.remove_prefix(1);
    return UpperCase(name);
}

}  // namespace

InpModel ReadInpModel(std::string_view text, const std::string& fileName) {
    Reading r;
    const SectionReader* section = nullptr;  // lines before the first section are read over
    std::string sectionName;
    int number = 0;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty() && !r.ended) {
        ++number;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        line = line.substr(0, line.find(';'));
        const auto first = std::find_if_not(line.begin(), line.end(), IsBlank);
        if (first == line.end()) continue;
        line.remove_prefix(static_cast<std::size_t>(first - line.begin()));
        if (line.front() == '[') {
            sectionName = SectionName(line);
            section = FindSection(sectionName);
            if (section == nullptr && std::find(r.model.readOver.begin(), r.model.readOver.end(),
                                                sectionName) == r.model.readOver.end())
                r.model.readOver.push_back(sectionName);
            if (sectionName == "END") r.ended = true;
            continue;
        }
        if (section == nullptr) continue;
        section->read(InpLine(line, number, sectionName, fileName), r);
    }
    return std::move(r.model);
}

}  // namespace pna
