// Test helper: argv_echo <file> <status> [args...] writes every argument to
// file and exits with status; the status "kill" ends it by SIGKILL instead.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 3) return 99;
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) return 98;
  for (int i = 3; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
  std::fclose(out);
  if (std::strcmp(argv[2], "kill") == 0) std::raise(SIGKILL);
  return std::atoi(argv[2]);
}
