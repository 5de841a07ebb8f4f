#pragma once
// Pixel pictures on a terminal beside the text screen: asking the terminal once
// what it can show, choosing sixel, the kitty graphics protocol or the cell
// rendering, and writing and removing the picture. Pure of any real terminal:
// the bytes go through a PictureLink, the answers come from the key decoder.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/frame.hpp"
#include "toolkit/key_decoder.hpp"

namespace pna {

// The window's size in pixels and in text cells; 0 where the system does not say.
struct WindowPixels {
    int width = 0;
    int height = 0;
    int rows = 0;
    int columns = 0;
};

// The raw byte channel to the terminal, beside whatever draws its text.
class PictureLink {
  public:
    virtual ~PictureLink() = default;

    virtual void Write(std::string_view bytes) = 0;
    // The window as the system knows it (TIOCGWINSZ).
    virtual WindowPixels Window() = 0;
};

enum class PictureKind { Cells, Sixel, Kitty };

struct PictureChoice {
    PictureKind kind = PictureKind::Cells;
    int scale = 0;  // each frame pixel as scale x scale, for Sixel and Kitty
    bool operator==(const PictureChoice&) const = default;
};

// What the terminal said to the query.
struct QueryAnswer {
    bool complete = false;  // its device attributes came, which it sends last
    bool sixel = false;     // the attributes list 4
    bool kitty = false;     // the kitty graphics query was answered OK
    int pixelWidth = 0;     // the window size in pixels, from CSI 14 t
    int pixelHeight = 0;
};

// The kitty graphics query, the window size request (CSI 14 t) and the primary
// device attributes request (DA1), in that order: every terminal answers DA1, and
// answers in order, so its answer is the last.
std::string_view PictureQuery();

// What the terminal's answers to the query say, added up as the key decoder
// hands them over; any other answer says nothing.
class QueryAnswerReader : public AnswerSink {
  public:
    void ControlAnswer(std::string_view parameters, char final) override;
    void CommandAnswer(std::string_view body) override;
    const QueryAnswer& answer() const { return answer_; }

  private:
    QueryAnswer answer_;
};

// The answer to the query sent once, as the key decoder finds its parts among
// the keys, whenever they come; waited for until a budget after the query.
class PictureAnswers : public QueryAnswerReader {
  public:
    using Clock = std::chrono::steady_clock;

    // The query went out at `when`; its answer is waited for up to `budget` after.
    void Asked(Clock::time_point when, std::chrono::milliseconds budget);
    // How much longer to wait for the answer at `now`: nothing once it is
    // complete, when no query was sent or when the budget is spent.
    std::chrono::milliseconds Left(Clock::time_point now) const;
    // What the pictures go by: the answer once complete, else no pictures.
    QueryAnswer Known() const { return answer().complete ? answer() : QueryAnswer{}; }

  private:
    std::optional<Clock::time_point> deadline_;
};

// The kitty protocol where the terminal has it, else sixel, at the largest whole
// scale at which the frame fits the window with one text row to spare (so that
// the cursor after the picture scrolls nothing), kLargestPictureScale at most;
// scale 1 when the window's pixels are not known. A size that is zero, negative
// or more than the window's cells could hold at any believable cell size is not
// known. The cell rendering when the terminal has neither or the frame does not
// fit even at scale 1.
PictureChoice ChoosePicture(const QueryAnswer& answer, WindowPixels window);

// Writes the frame at the top left of a cleared screen as the chosen picture.
void SendPicture(PictureLink& link, const Frame& frame, PictureChoice choice);
// Removes the picture: the screen is cleared and, for kitty, its images deleted.
void ClearPicture(PictureLink& link, PictureChoice choice);

}  // namespace pna
