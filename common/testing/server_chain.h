// The server road as a user walks it in a folder: the compiler command's
// preprocessor on a server IDL file, then the schema emitter on it, then each
// file the emitter wrote compiled against the stand-in headers of the kernel
// and the object database.
#pragma once
#include <string>

#include "testing/test_files.h"

namespace testing_support {

// vxc's preprocessor on idlFile, in folder.
RunResult preprocessServerIdl(const std::string& folder, const std::string& idlFile);

// schemout on idlFile, in folder.
RunResult emitServerCode(const std::string& folder, const std::string& idlFile);

// The two steps, stopping after a failed preprocessor: the run that ended the chain.
RunResult runServerChain(const std::string& folder, const std::string& idlFile);

// The server C++ file of folder compiled for its syntax as a user compiles it.
RunResult compileServerCode(const std::string& folder, const std::string& file);

}  // namespace testing_support
