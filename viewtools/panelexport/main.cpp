// panelexport: writes viewdata.cpp, viewdata.hpp and viewdat<n>.cpp from the view database.
#include "export_views.h"
#include "file_size_signal.h"

int main(int argc, char** argv) {
  ignoreFileSizeSignal();
  return exportViews(argc, argv);
}
