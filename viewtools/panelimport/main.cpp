// panelimport: loads view definition files into the repository's view database.
#include "import_views.h"

int main(int argc, char** argv) { return importViews(argc, argv); }
