// panelseed: builds default views of the repository's part classes.
#include "seed_views.h"

int main(int argc, char** argv) { return seedViews(argc, argv); }
