// Text-mode reading of the listing in blocks, cut into line pieces.
#include "listing_input.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

ListingInput::ListingInput(std::FILE* in, std::size_t blockSize)
    : in_(in), blockSize_(std::max<std::size_t>(blockSize, 1)), block_(blockSize_ + 1) {}

bool ListingInput::next(std::string_view& piece) {
  piece_.clear();
  for (;;) {
    if (begin_ == end_ && !fillBlock()) {
      if (piece_.empty()) return false;
      piece = piece_;
      return true;
    }
    const char* start = block_.data() + begin_;
    std::size_t room = kPieceLimit - piece_.size();
    std::size_t available = std::min(end_ - begin_, room);
    const void* lineEnd = std::memchr(start, '\n', available);
    std::size_t take = lineEnd ? static_cast<const char*>(lineEnd) - start + 1 : available;
    bool complete = lineEnd || take == room;
    begin_ += take;
    if (complete && piece_.empty()) {
      piece = std::string_view(start, take);
      return true;
    }
    piece_.append(start, take);
    if (complete) {
      piece = piece_;
      return true;
    }
  }
}

bool ListingInput::fillBlock() {
  for (;;) {
    if (inputEnded_) {
      begin_ = end_ = 0;
      if (!pendingCr_) return false;
      // A CR that nothing follows stays in the text.
      pendingCr_ = false;
      block_[0] = '\r';
      end_ = 1;
      return true;
    }
    std::size_t got = std::fread(block_.data() + 1, 1, blockSize_, in_);
    if (got < blockSize_) {
      inputEnded_ = true;
      if (std::ferror(in_)) readError_ = errno ? errno : EIO;
    }
    translateTextMode(got);
    if (begin_ != end_) return true;
  }
}

// Drops each CR that stands before an LF, in place: the text between CRs
// moves down only once a CR has been dropped. A CR at the end of the block
// waits for the first byte of the next one.
void ListingInput::translateTextMode(std::size_t rawSize) {
  char* block = block_.data();
  std::size_t raw = 1;
  std::size_t rawEnd = 1 + rawSize;
  if (const void* controlZ = std::memchr(block + raw, '\x1a', rawSize)) {
    rawEnd = static_cast<const char*>(controlZ) - block;
    inputEnded_ = true;
  }
  begin_ = 1;
  if (pendingCr_ && raw < rawEnd) {
    pendingCr_ = false;
    if (block[raw] != '\n') {
      block[0] = '\r';
      begin_ = 0;
    }
  }
  std::size_t text = 1;
  while (raw < rawEnd) {
    const void* cr = std::memchr(block + raw, '\r', rawEnd - raw);
    std::size_t spanEnd = cr ? static_cast<const char*>(cr) - block : rawEnd;
    if (text != raw) std::memmove(block + text, block + raw, spanEnd - raw);
    text += spanEnd - raw;
    raw = spanEnd;
    if (!cr) break;
    ++raw;
    if (raw == rawEnd)
      pendingCr_ = true;
    else if (block[raw] != '\n')
      block[text++] = '\r';
  }
  end_ = text;
}
