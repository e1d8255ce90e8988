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
