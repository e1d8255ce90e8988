// panelbake: writes viewdata.cpp, viewdata.hpp and viewdat<n>.cpp from view definition files.
#include "bake_views.h"

int main(int argc, char** argv) { return bakeViews(argc, argv); }
