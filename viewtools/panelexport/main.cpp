// panelexport: writes viewdata.cpp, viewdata.hpp and viewdat<n>.cpp from the view database.
#include "export_views.h"

int main(int argc, char** argv) { return exportViews(argc, argv); }
