#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "vcl/farbe.h"

namespace vcl {

// A drawing surface that records what is drawn, in device units. Tests read the operations;
// the toolkit replays them on screen, on a printer or into a PDF.
struct TextOp {
    int x, y;
    std::string text;
    Font font;
    Color background;  // farbe::systemFlag = transparent
    bool operator==(const TextOp&) const = default;
};
struct LineOp {
    int x1, y1, x2, y2;
    Color color;
    int width;
    bool operator==(const LineOp&) const = default;
};
struct FillRectOp {
    Rect rect;
    Color color;
    bool operator==(const FillRectOp&) const = default;
};
// A rectangle outlined with the pen and filled with the brush.
struct RectangleOp {
    Rect rect;
    Color pen;
    int penWidth;
    Color brush;
    bool operator==(const RectangleOp&) const = default;
};
struct EllipseOp {
    Rect rect;
    Color pen;
    int penWidth;
    Color brush;
    bool operator==(const EllipseOp&) const = default;
};
// A named picture of the program's own, stretched into rect.
struct PictureOp {
    Rect rect;
    std::string picture;
    bool operator==(const PictureOp&) const = default;
};
using DrawOp = std::variant<TextOp, LineOp, FillRectOp, RectangleOp, EllipseOp, PictureOp>;

constexpr Color transparent = farbe::systemFlag;

class Canvas {
public:
    Font font;
    Color brushColor = farbe::white;
    bool brushClear = true;  // text is drawn without background
    Color penColor = farbe::black;
    int penWidth = 1;

    void textOut(int x, int y, const std::string& text) { record(TextOp{x, y, text, font, brushClear ? transparent : brushColor}); }
    void moveTo(int x, int y) { penX_ = x, penY_ = y; }
    void lineTo(int x, int y) {
        record(LineOp{penX_, penY_, x, y, penColor, penWidth});
        moveTo(x, y);
    }
    void fillRect(Rect r) { record(FillRectOp{r, brushColor}); }
    void rectangle(Rect r) { record(RectangleOp{r, penColor, penWidth, brushClear ? transparent : brushColor}); }
    void ellipse(Rect r) { record(EllipseOp{r, penColor, penWidth, brushClear ? transparent : brushColor}); }
    void stretchDraw(Rect r, const std::string& picture) { record(PictureOp{r, picture}); }

    void clear() {
        ops_.clear();
        ++stand_;
    }
    const std::vector<DrawOp>& ops() const { return ops_; }
    // Changes with every drawing or clearing, so a screen redraws only what was drawn anew.
    unsigned stand() const { return stand_; }

    template <class Op>
    std::vector<Op> opsOf() const {
        std::vector<Op> result;
        for (const auto& op : ops_)
            if (auto* o = std::get_if<Op>(&op)) result.push_back(*o);
        return result;
    }

private:
    void record(DrawOp op) {
        ops_.push_back(std::move(op));
        ++stand_;
    }

    std::vector<DrawOp> ops_;
    unsigned stand_ = 0;
    int penX_ = 0, penY_ = 0;
};

}  // namespace vcl
