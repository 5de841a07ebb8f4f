#include "designfile/design_file.hpp"
#include "designfile/design_layout.hpp"
#include "designfile/design_trailer.hpp"
#include "format/number_text.hpp"
#include "model/run_time_error.hpp"
#include "safefile/replacement_file.hpp"

namespace pna {
namespace {

// Each value as an item of its own line: NumberText, one blank, CR LF.
class LayoutWriter {
  public:
    explicit LayoutWriter(std::string& text) : text_(text) {}

    // A retrieve refuses a negative count, so a file written with one could never
    // be read back: refuse it here too, as a count outside its table.
    void Count(int16_t count, int /*capacity*/) {
        if (count < 0) throw RunTimeError(SubscriptOutOfRange);
        Integer(count);
    }
    void Integer(int16_t value) { Line(NumberText(value)); }
    void Real(float value) { Line(NumberText(value)); }

  private:
    void Line(const std::string& item) {
        text_ += item;
        text_ += " \r\n";
    }

    std::string& text_;
};

}  // namespace

std::string DesignFileText(const Network& net) {
    std::string text = net.units.UnitSystem + "\r\n";
    LayoutWriter writer(text);
    WalkDesignLayout(net, writer);
    return text + DesignTrailerText(net);
}

void SaveDesignFile(const std::string& path, const Network& net) {
    // The whole text first: a count beyond a table fails before the disk is touched.
    ReplaceFile(path, DesignFileText(net));
}

}  // namespace pna
