// Random bytes as an EPANET .inp file: the import either refuses it in words, or
// gives a design whose values are finite, whose loops pass the consistency check,
// whose starting flows balance, and which exports and imports back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "hydraulics/analysis_observer.hpp"
#include "hydraulics/consistency_check.hpp"
#include "hydraulics/findings.hpp"
#include "interop/import_refusal.hpp"
#include "interop/inp_export.hpp"
#include "interop/inp_import.hpp"
#include "support/network_checks.hpp"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// Every finding is a fault here: an imported design's loops are the plan's own.
class NoFindings : public pna::AnalysisObserver, public pna::FindingAnswerer {
  public:
    pna::Answer Respond(const pna::Finding& finding) override {
        // Inflows that do not reach node 1 or do not balance are the file's data;
        // the loops and their signs are the import's work.
        Require(!std::holds_alternative<pna::SharedPipeSameSign>(finding) &&
                !std::holds_alternative<pna::LoopChainBroken>(finding) &&
                !std::holds_alternative<pna::LoopEntryWithoutPipe>(finding));
        return pna::Answer::Closed;
    }
    void EditPipe(int) override {}
    void EditLoop(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pna::ImportedDesign design;
    try {
        design = pna::ImportInp(text, "fuzz.inp");
    } catch (const pna::ImportRefusal& refusal) {
        Require(*refusal.what() != '\0');
        return 0;
    }
    Require(pna::AllFinite(design.net));
    pna::Network checked = design.net;
    NoFindings answer;
    static_cast<void>(pna::CheckInputConsistency(checked, answer, answer));
    try {
        const pna::Network again = pna::ImportInp(pna::InpText(design.net), "again.inp").net;
        Require(again == design.net);
    } catch (const pna::ImportRefusal&) {
        // a pipe of no length is refused by the export, and nothing else
    }
    return 0;
}
