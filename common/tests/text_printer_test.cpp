// Formatting into strings of any length.
#include <gtest/gtest.h>

#include "text_printer.h"

TEST(TextPrinter, FormatsShortAndLongTextsAndAppendsRawText) {
  TextPrinter printer;
  printer.print("%s_.hpp %d ", "mod", 42);
  std::string longText(5000, 'y');
  printer.print("[%s]", longText.c_str());
  printer.add("%d stays as it is");
  EXPECT_EQ(printer.text(), "mod_.hpp 42 [" + longText + "]%d stays as it is");
  EXPECT_EQ(formatText("0x%d", 17), "0x17");
}

// A printer with a sink hands its text on in pieces of at least the piece
// size as it grows, and the rest on flush; together they are the whole text.
TEST(TextPrinter, WithASinkHandsTheTextOnInPiecesAsItGrows) {
  struct Case {
    size_t piece;
    size_t largestHeld;  // what the printer may hold at most between calls
  };
  const std::string longText(5000, 'z');
  for (const Case& c : {Case{1, 0}, Case{100, 99}, Case{1 << 20, 1 << 20}}) {
    std::string received;
    int pieces = 0;
    TextPrinter printer(
        [&](std::string_view piece) {
          received.append(piece);
          ++pieces;
        },
        c.piece);
    std::string expected;
    for (int i = 0; i < 50; ++i) {
      printer.print("%d:%s;", i, i % 10 ? "x" : longText.c_str());
      printer.add('\n');
      printer.add("%d raw");
      expected += std::to_string(i) + ":" + (i % 10 ? "x" : longText) + ";\n%d raw";
      EXPECT_LE(printer.text().size(), c.largestHeld) << c.piece;
      EXPECT_EQ(received + printer.text(), expected) << c.piece;
    }
    printer.flush();
    EXPECT_EQ(printer.text(), "");
    EXPECT_EQ(received, expected);
    EXPECT_EQ(pieces > 1, c.piece < expected.size()) << c.piece;
  }
}
