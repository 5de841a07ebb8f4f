// The report writers on networks made of fuzzed bytes: counts, node numbers and
// every stored value taken from the input (any finite value; NaN and infinity
// never reach a network). Each report, text and CSV, either is written or ends
// in a run-time error for the error report; on the 80-column devices no line
// is longer than 80.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "model/run_time_error.hpp"
#include "model/units.hpp"
#include "reports/assumptions_text.hpp"
#include "reports/data_csv.hpp"
#include "reports/flow_data_text.hpp"
#include "reports/line_writer.hpp"
#include "reports/node_balance_rows.hpp"
#include "reports/node_balance_text.hpp"
#include "reports/node_data_text.hpp"

namespace {

using pna::Network;

void Require(bool holds) {
    if (!holds) std::abort();
}

// The input read in order; zeros once it runs out.
class Bytes {
  public:
    Bytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <typename Value>
    Value Next() {
        Value value{};
        const std::size_t n = std::min(sizeof value, size_ - at_);
        std::memcpy(&value, data_ + at_, n);
        at_ += n;
        return value;
    }
    // A count mostly within its table, now and then beyond it or negative.
    int16_t Count(int capacity) {
        const auto raw = Next<uint8_t>();
        if (raw == 255) return Next<int16_t>();
        return static_cast<int16_t>(raw % (capacity + 1));
    }
    float Finite() {
        const float value = Next<float>();
        return std::isfinite(value) ? value : 0.0f;
    }

  private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

Network FuzzedNetwork(Bytes& bytes) {
    Network net;
    net.units.UnitSystem = bytes.Next<uint8_t>() % 2 ? "Metric" : "English";
    pna::ApplyUnitSystem(net);
    net.loopCount = bytes.Count(pna::MaxLoops);
    net.nodeCount = bytes.Count(pna::MaxNodes);
    net.pipeCount = bytes.Count(pna::MaxPipes);
    for (int i = 1; i <= std::min<int>(net.loopCount, pna::MaxLoops); ++i) {
        net.loops[i].entryCount = bytes.Count(pna::MaxPipesPerLoop);
        for (int e = 1; e <= pna::MaxPipesPerLoop; ++e)
            net.loops[i].entries[e] = bytes.Finite();
    }
    for (int j = 1; j <= std::min<int>(net.pipeCount, pna::MaxPipes); ++j) {
        pna::Pipe& pipe = net.pipes[j];
        pipe.fromNode = bytes.Next<int16_t>();
        pipe.toNode = bytes.Next<int16_t>();
        for (float* value : {&pipe.length, &pipe.diameter, &pipe.hwC, &pipe.assumedFlow,
                             &pipe.calculatedFlow, &pipe.headLoss})
            *value = bytes.Finite();
    }
    for (int k = 1; k <= pna::MaxNodes; ++k) {
        pna::Node& node = net.nodes[k];
        for (float* value : {&node.elevation, &node.inflow, &node.x, &node.y, &node.pressureHead,
                             &node.pressureIncrease, &node.totalHead})
            *value = bytes.Finite();
    }
    return net;
}

// Lines as a device takes them, with the longest kept.
class MeasuredLines : public pna::LineWriter {
  public:
    explicit MeasuredLines(bool wraps) : LineWriter(wraps) {}
    void Close() override {}
    void Abandon() noexcept override {}
    std::size_t longest = 0;

  protected:
    void Emit(std::string_view bytes) override {
        for (const char c : bytes) {
            current_ = c == '\n' ? 0 : c == '\r' ? current_ : current_ + 1;
            longest = std::max(longest, current_);
        }
    }

  private:
    std::size_t current_ = 0;
};

template <typename Write>
void Report(Write&& write) {
    try {
        write();
    } catch (const pna::RunTimeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const Network net = FuzzedNetwork(bytes);
    for (const bool printer : {false, true}) {
        MeasuredLines out(printer);
        const pna::PagingPolicy paging = printer ? pna::PrinterPaging() : pna::FilePaging();
        Report([&] { pna::WriteFlowDataReport(net, out, paging); });
        Report([&] { pna::WriteNodeDataReport(net, out, paging); });
        Report([&] { pna::WriteNodeBalanceReport(pna::NodeBalanceRows(net), out, paging); });
        Report([&] { pna::WriteAssumptionsReport(net, out, paging); });
        if (printer) Require(out.longest <= pna::LineWriter::LineWidth);
    }
    std::ostringstream csv;
    Report([&] { pna::WriteFlowDataCsv(net, csv); });
    Report([&] { pna::WriteNodeDataCsv(net, csv); });
    return 0;
}
