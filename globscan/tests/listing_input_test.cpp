// The listing reader gives the same line pieces whatever its block size, so
// that a CR LF or a long line split between two reads is read as one.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "listing_input.h"
#include "symbol_line.h"

namespace {

std::vector<std::string> readPieces(const std::string& input, std::size_t blockSize) {
  std::vector<std::string> pieces;
  std::FILE* in = input.empty() ? std::fopen("/dev/null", "rb")
                                : fmemopen(const_cast<char*>(input.data()), input.size(), "rb");
  if (!in) return {"cannot open input"};
  ListingInput listing(in, blockSize);
  std::string_view piece;
  while (listing.next(piece)) pieces.emplace_back(piece);
  if (listing.failed()) pieces.emplace_back("read error");
  std::fclose(in);
  return pieces;
}

struct PiecesCase {
  const char* name;
  std::string input;
  std::vector<std::string> pieces;
};

const PiecesCase kCases[] = {
    {"CrLfBecomesLf", "ab\r\ncd\r\n", {"ab\n", "cd\n"}},
    {"CrNotBeforeLfStays", "cd\r\r\nef\rg\n", {"cd\r\n", "ef\rg\n"}},
    {"CrAtTheEndStays", "tail\r", {"tail\r"}},
    {"LongLineComesInPieces", std::string(5000, 'x') + "\r\n", {std::string(4094, 'x'), std::string(906, 'x') + "\n"}},
    {"PieceOfExactlyTheLimitKeepsItsLineEndApart", std::string(4094, 'y') + "\n", {std::string(4094, 'y'), "\n"}},
    {"ControlZEndsTheInput", "a\r\n\x1a" "b\n", {"a\n"}},
    {"CrBeforeControlZStays", "a\r\x1a" "b\n", {"a\r"}},
    {"NothingGivesNoPiece", "", {}},
};

void PrintTo(const PiecesCase& c, std::ostream* os) { *os << c.name; }

class ListingPieces : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(ListingPieces, AreTheSameForEveryBlockSize) {
  const PiecesCase& c = GetParam();
  for (std::size_t blockSize : {1, 2, 3, 5, 7, 4093, 4094, 4095, 65536})
    EXPECT_EQ(readPieces(c.input, blockSize), c.pieces) << "block size " << blockSize;
}

INSTANTIATE_TEST_SUITE_P(Cases, ListingPieces, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Random listings of the bytes that matter, with lines around the piece limit:
// the pieces join to the input as text mode reads it, each ends a line or fills
// the limit, and the line rules never read outside a piece (sanitizer build).
TEST(ListingPieces, JoinToTheTextModeInput) {
  std::mt19937 random(20261214);
  const std::string alphabet = "a |:()\r\n\x1a" "0E";
  for (int round = 0; round < 200; ++round) {
    std::string input;
    std::size_t size = random() % 3 == 0 ? 4000 + random() % 200 : random() % 300;
    for (std::size_t i = 0; i < size; ++i) input.push_back(alphabet[random() % (round % 2 ? alphabet.size() : 3)]);
    if (round % 5 == 0) input += " 4 External | _name";

    std::string text = input.substr(0, input.find('\x1a'));
    for (std::size_t crlf = 0; (crlf = text.find("\r\n", crlf)) != std::string::npos;) text.erase(crlf, 1);

    std::size_t blockSize = 1 + random() % 5000;
    std::vector<std::string> pieces = readPieces(input, blockSize);
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const std::string& piece = pieces[i];
      ASSERT_FALSE(piece.empty());
      ASSERT_LE(piece.size(), ListingInput::kPieceLimit);
      std::size_t lineEnd = piece.find('\n');
      bool endsLine = lineEnd == piece.size() - 1;
      ASSERT_TRUE(lineEnd == std::string::npos || endsLine) << "line end inside a piece";
      if (i + 1 < pieces.size()) {
        ASSERT_TRUE(endsLine || piece.size() == ListingInput::kPieceLimit);
      }
      joined += piece;
      (void)findExternalSymbol(piece);
    }
    EXPECT_EQ(joined, text) << "round " << round << ", block size " << blockSize;
  }
}

}  // namespace
