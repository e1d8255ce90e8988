/* A library that announces itself: loaded into a program, it leaves a file
   named "planted-library-ran" in the current folder before main runs. */
#include <fcntl.h>
#include <unistd.h>

__attribute__((constructor)) static void announce(void) {
  int fd = open("planted-library-ran", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) close(fd);
}

/* Keep the library from being mistaken for an empty one. */
int planted_library_marker(void) { return 1; }
