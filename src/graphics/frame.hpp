#pragma once
// The 640 x 350 picture of the graphics mode: one colour number (0-15) per pixel,
// x from the left, y from the top, both from 0. Colour numbers are taken modulo
// 16, as the adapter's four bit planes held them.

#include <cstdint>
#include <vector>

namespace pna {

class Frame {
  public:
    static constexpr int Width = 640;
    static constexpr int Height = 350;

    // Every pixel in the colour.
    explicit Frame(int color = 0);

    static bool Inside(int x, int y) { return x >= 0 && x < Width && y >= 0 && y < Height; }

    // The colour of a pixel inside the frame.
    int At(int x, int y) const { return pixels_[Index(x, y)]; }
    // Sets a pixel; a pixel outside the frame is dropped.
    void Set(int x, int y, int color);
    void Fill(int color);
    // Every pixel of one colour changed to another.
    void Recolor(int from, int to);
    // The Width colour numbers of row y, left to right.
    const uint8_t* Row(int y) const { return &pixels_[Index(0, y)]; }

    bool operator==(const Frame&) const = default;

  private:
    static int Index(int x, int y) { return y * Width + x; }
    std::vector<uint8_t> pixels_;
};

}  // namespace pna
