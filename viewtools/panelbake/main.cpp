// panelbake: writes viewdata.cpp, viewdata.hpp and viewdat<n>.cpp from view definition files.
#include "bake_views.h"
#include "file_size_signal.h"

int main(int argc, char** argv) {
  ignoreFileSizeSignal();
  return bakeViews(argc, argv);
}
