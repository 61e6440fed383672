#pragma once
#include <cstdint>
#include <string>

namespace vcl {

// Colour values as the window library stores them: red in the low byte, then green, then blue.
// Values with the top bit set name a system colour that the toolkit resolves at display time.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) { return Color(r) | Color(g) << 8 | Color(b) << 16; }

namespace farbe {
constexpr Color black = rgb(0, 0, 0);
constexpr Color white = rgb(255, 255, 255);
constexpr Color red = rgb(255, 0, 0);
constexpr Color lime = rgb(0, 255, 0);
constexpr Color yellow = rgb(255, 255, 0);
constexpr Color green = rgb(0, 128, 0);
constexpr Color aqua = rgb(0, 255, 255);
constexpr Color fuchsia = rgb(255, 0, 255);
constexpr Color silver = rgb(192, 192, 192);
constexpr Color gray = rgb(128, 128, 128);
constexpr Color blue = rgb(0, 0, 255);
constexpr Color navy = rgb(0, 0, 128);
constexpr Color maroon = rgb(128, 0, 0);
constexpr Color olive = rgb(128, 128, 0);
constexpr Color teal = rgb(0, 128, 128);
constexpr Color purple = rgb(128, 0, 128);
constexpr Color orange = rgb(250, 160, 0);  // 41210

constexpr Color systemFlag = 0x80000000u;
constexpr Color btnFace = systemFlag | 15;
constexpr Color window = systemFlag | 5;
constexpr Color windowText = systemFlag | 8;
constexpr Color inactiveCaption = systemFlag | 3;
}  // namespace farbe

constexpr bool isSystemColor(Color c) { return (c & farbe::systemFlag) != 0; }
constexpr int red(Color c) { return int(c & 0xFF); }
constexpr int green(Color c) { return int(c >> 8 & 0xFF); }
constexpr int blue(Color c) { return int(c >> 16 & 0xFF); }

struct Font {
    std::string name = "Tahoma";
    int size = 8;    // points
    int height = 0;  // pixels; when set it wins over size
    Color color = farbe::windowText;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
    bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

}  // namespace vcl
