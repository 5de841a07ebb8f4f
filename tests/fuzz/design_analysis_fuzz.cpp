// Random bytes as a design file, then the analysis a user runs on it: retrieve,
// assumed flows, Hardy Cross, save and retrieve again. Every stage either ends
// in a run-time error for the error report or goes on; no NaN or infinity is
// ever left in the network, and the saved file reads back with the same counts
// and node numbers. The last byte picks the answers to the analysis' findings.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "designfile/design_file.hpp"
#include "hydraulics/assumed_flows.hpp"
#include "hydraulics/hardy_cross.hpp"
#include "model/random_source.hpp"
#include "model/run_time_error.hpp"
#include "model/units.hpp"
#include "support/network_checks.hpp"

namespace {

using pna::Network;

void Require(bool holds) {
    if (!holds) std::abort();
}

// Answers each finding with one of its offered answers, by turns from a seed.
class TurnAnswerer : public pna::FindingAnswerer {
  public:
    explicit TurnAnswerer(unsigned seed) : turn_(seed) {}
    pna::Answer Respond(const pna::Finding& finding) override {
        const auto offered = pna::OfferedAnswers(finding);
        if (offered.empty() || turn_ % 4 == 3) return pna::Answer::Closed;
        return offered[turn_++ % offered.size()];
    }
    void EditPipe(int) override {}
    void EditLoop(int) override {}

  private:
    unsigned turn_;
};

// Runs one stage; a run-time error ends it as the error report would.
template <typename Stage>
void Run(Stage&& stage, const Network& net) {
    try {
        stage();
    } catch (const pna::RunTimeError&) {
    }
    Require(pna::AllFinite(net));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size - 1);
    const uint8_t choice = data[size - 1];
    Network net;
    pna::ResetUnitConstants(net);
    try {
        pna::ReadDesignFile(bytes, net);
    } catch (const pna::RunTimeError&) {
        return 0;
    }
    pna::ApplyUnitSystem(net);
    Require(pna::AllFinite(net));

    pna::AnalysisObserver observer;
    TurnAnswerer answerer(choice);
    pna::RandomSource random;
    if (choice & 1) Run([&] { pna::MakeAssumedFlows(net, observer, answerer, random); }, net);
    Run([&] { pna::HardyCross(net, observer, answerer); }, net);

    std::string text;
    try {
        text = pna::DesignFileText(net);
    } catch (const pna::RunTimeError&) {
        return 0;  // a repair can leave a count the file cannot hold
    }
    Network again;
    pna::ReadDesignFile(text, again);
    Require(pna::SameIntegers(net, again) && pna::AllFinite(again));
    return 0;
}
