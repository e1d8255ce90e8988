#include "testing/random_damage.h"

namespace testing_support {

std::string damaged(std::string text, std::mt19937& random, const std::vector<std::string>& pieces) {
  int edits = 1 + static_cast<int>(random() % 8);
  for (int e = 0; e < edits; ++e) {
    size_t at = text.empty() ? 0 : random() % (text.size() + 1);
    switch (random() % 4) {
      case 0:
        if (!pieces.empty()) text.insert(at, pieces[random() % pieces.size()]);
        break;
      case 1:
        if (at < text.size()) text.erase(at, 1 + random() % 40);
        break;
      case 2:
        if (at < text.size()) text[at] = static_cast<char>(random() % 256);
        break;
      case 3:
        // Cutting is rarer than the other edits, so that most inputs keep their end.
        if (random() % 4 == 0) text.resize(at);
        break;
    }
  }
  return text;
}

}  // namespace testing_support
