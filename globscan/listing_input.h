// Reads a symbol listing as the checker always has: in text mode (CR LF reads
// as LF, a control-Z ends the input) and through a 4096-byte line buffer, so
// that a longer line arrives in pieces, each handled as a line of its own.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class ListingInput {
public:
  static constexpr std::size_t kLineBufferSize = 4096;
  // Lines are read with a limit of one less than the buffer, and that limit
  // keeps one byte for the terminating NUL.
  static constexpr std::size_t kPieceLimit = kLineBufferSize - 2;

  explicit ListingInput(std::FILE* in, std::size_t blockSize = 64 * 1024);

  // The next piece: a line with its "\n", or the first kPieceLimit bytes of
  // what is left of a longer one, or the last bytes before the end of input.
  // False when nothing is left; the view lives until the next call.
  bool next(std::string_view& piece);

  // A read error ended the input early; readError() is its errno.
  bool failed() const { return readError_ != 0; }
  int readError() const { return readError_; }

private:
  bool fillBlock();
  void translateTextMode(std::size_t rawSize);

  std::FILE* in_;
  std::size_t blockSize_;
  // Raw bytes are read in from index 1: a CR held back from the previous
  // block may then still be written in front of them. The text of the block
  // is [begin_, end_) once translated.
  std::vector<char> block_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool pendingCr_ = false;
  bool inputEnded_ = false;
  int readError_ = 0;
  std::string piece_;  // a piece that spans two blocks
};
