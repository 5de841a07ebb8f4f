#include "toolkit/terminal_picture.hpp"

#include <vector>

#include "graphics/picture_encoders.hpp"

namespace pna {
namespace {

// A kitty query of a one-pixel image under an id of ours; a terminal with the
// protocol answers "OK" under that id, any other ignores it.
constexpr std::string_view kKittyQuery = "\033_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\033\\";
constexpr std::string_view kWindowSizeQuery = "\033[14t";
constexpr std::string_view kAttributesQuery = "\033[c";

constexpr int kSixelAttribute = 4;

// No terminal draws a text cell larger than this (in pixels).
constexpr long long kLargestCellWidth = 64;
constexpr long long kLargestCellHeight = 128;

// A pixel size a window of that many cells can have; cells not known bound nothing.
bool Believable(const WindowPixels& size) {
    if (size.width <= 0 || size.height <= 0) return false;
    const bool narrowEnough = size.columns <= 0 || size.width <= size.columns * kLargestCellWidth;
    const bool lowEnough = size.rows <= 0 || size.height <= size.rows * kLargestCellHeight;
    return narrowEnough && lowEnough;
}

}  // namespace

std::string_view PictureQuery() {
    static const std::string query =
        std::string(kKittyQuery) + std::string(kWindowSizeQuery) + std::string(kAttributesQuery);
    return query;
}

// The answers to DA1 and CSI 14 t.
void QueryAnswerReader::ControlAnswer(std::string_view parameters, char final) {
    if (IsDeviceAttributes(parameters, final)) {
        answer_.complete = true;
        for (int attribute : ParameterNumbers(parameters.substr(1)))
            answer_.sixel = answer_.sixel || attribute == kSixelAttribute;
    } else if (final == 't') {
        const std::vector<int> values = ParameterNumbers(parameters);
        if (values.size() == 3 && values[0] == 4) {
            answer_.pixelHeight = values[1];
            answer_.pixelWidth = values[2];
        }
    }
}

// The kitty answer, "G..." under the query's id.
void QueryAnswerReader::CommandAnswer(std::string_view body) {
    if (body.substr(0, 6) == "Gi=31;" && body.substr(6, 2) == "OK") answer_.kitty = true;
}

void PictureAnswers::Asked(Clock::time_point when, std::chrono::milliseconds budget) {
    deadline_ = when + budget;
}

std::chrono::milliseconds PictureAnswers::Left(Clock::time_point now) const {
    if (answer().complete || !deadline_ || now >= *deadline_) return {};
    // Rounded up: a wait of less than a millisecond is still one.
    return std::chrono::ceil<std::chrono::milliseconds>(*deadline_ - now);
}

PictureChoice ChoosePicture(const QueryAnswer& answer, WindowPixels window) {
    if (!answer.kitty && !answer.sixel) return {};
    if (!Believable(window)) {
        window.width = answer.pixelWidth;
        window.height = answer.pixelHeight;
    }
    const PictureKind kind = answer.kitty ? PictureKind::Kitty : PictureKind::Sixel;
    if (!Believable(window)) return {kind, 1};
    const int spareRow = window.rows > 0 ? window.height / window.rows : 0;
    const int scale = LargestScale(window.width, window.height - spareRow);
    if (scale < 1) return {};
    return {kind, scale};
}

void SendPicture(PictureLink& link, const Frame& frame, PictureChoice choice) {
    std::string bytes = "\033[H\033[2J";
    if (choice.kind == PictureKind::Sixel) bytes += EncodeSixel(frame, choice.scale);
    if (choice.kind == PictureKind::Kitty) bytes += EncodeKitty(frame, choice.scale);
    link.Write(bytes);
}

void ClearPicture(PictureLink& link, PictureChoice choice) {
    // Deleting the images also frees the terminal's memory of them.
    if (choice.kind == PictureKind::Kitty) link.Write("\033_Ga=d,q=2\033\\");
    link.Write("\033[H\033[2J");
}

}  // namespace pna
