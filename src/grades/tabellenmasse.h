#pragma once
// Where the grade table lies on the drawing surface: one row per course, one column per half-year
// Q1.1 .. Q2.2 and one for the examination. The drawing and the mouse place slots by the same
// measures.
namespace grades::masse {

constexpr int Zeilenhoehe = 30;
constexpr int Spaltenbreite = 60;
constexpr int NotenSpalten = 5;

// Top edge of course row p (from 1); the column heads stand above row 1.
constexpr int zeileOben(int p) { return Zeilenhoehe * p + 40; }
// Left edge of column j (from 1); the left edge of column j + 1 is its right one.
constexpr int spalteLinks(int j) { return 320 + Spaltenbreite * (j - 1); }

}  // namespace grades::masse
