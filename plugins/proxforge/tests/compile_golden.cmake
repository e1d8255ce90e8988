# Compiles the cache C++ of one module against the cache services headers: the
# generated code in both registration forms (with and without __UNIX__) and
# the user file. Arguments: COMPILER, INCLUDES (folders joined by "|"), MODEL,
# and DIR, the folder that holds the module's files; or, instead of DIR,
# FORGEDRV, CLASS_FILE and WORK: the files are first written by forgedrv from
# the class file into the fresh folder WORK. With LIBRARIES (files joined by
# "|") and USER_BODIES (a source of the bodies a user writes), the module is
# then linked as a shared library that may leave no symbol undefined.
cmake_minimum_required(VERSION 3.25)

if(DEFINED CLASS_FILE)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  execute_process(COMMAND "${FORGEDRV}" "${CLASS_FILE}" WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "forgedrv failed on ${CLASS_FILE}:\n${errors}")
  endif()
  set(DIR "${WORK}")
endif()

string(REPLACE "|" ";" folders "${INCLUDES}")
set(includeFlags "-I${DIR}")
foreach(folder IN LISTS folders)
  list(APPEND includeFlags "-I${folder}")
endforeach()

set(failed FALSE)
function(check_syntax file)
  execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only ${ARGN} ${includeFlags} -x c++ "${DIR}/${file}"
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "${file} ${ARGN} does not compile:\n${errors}")
    set(failed TRUE PARENT_SCOPE)
  endif()
endfunction()

check_syntax(${MODEL}_.cpo)
check_syntax(${MODEL}_.cpo -D__UNIX__)
check_syntax(${MODEL}.cpp)
if(failed)
  message(FATAL_ERROR "the cache C++ of ${MODEL} does not compile against the cache services headers")
endif()

if(DEFINED LIBRARIES)
  string(REPLACE "|" ";" libraries "${LIBRARIES}")
  execute_process(COMMAND "${COMPILER}" -std=c++20 -fPIC -shared -Wl,--no-undefined ${includeFlags}
                          -x c++ "${DIR}/${MODEL}_.cpo" "${DIR}/${MODEL}.cpp" "${USER_BODIES}" -x none ${libraries}
                          -o "${DIR}/lib${MODEL}.so"
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the cache C++ of ${MODEL} does not link as a shared library:\n${errors}")
  endif()
endif()
