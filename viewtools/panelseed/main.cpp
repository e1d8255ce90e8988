// panelseed: builds default views of the repository's part classes.
#include "file_size_signal.h"
#include "help_option.h"
#include "seed_views.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  if (answerHelp(argc, argv, seedArguments,
                 "Builds a default view for every part class whose name matches the pattern\n"
                 "(* and ?; all when none), in the database RV_DATABASE (default ./repository.db).\n"
                 "The classes come from the schema emitter's body files (abc.cpp) named in\n"
                 "RV_METADATA, colon-separated. -<n> commits every n classes (default 1).\n"))
    return 0;
  ignoreFileSizeSignal();
  return seedViews(argc, argv);
}
