# Builds the round-trip program from the generated body and the stand-in
# runtime, and runs it:
#   cmake -DCXX=... -DDIR=... -DSOURCES="a.cpp;b.cpp" -DINCLUDES="x;y" -P compile_and_run.cmake
set(flags -std=c++20 -Wno-write-strings)
foreach(folder IN LISTS INCLUDES)
  list(APPEND flags -I${folder})
endforeach()
execute_process(COMMAND ${CXX} ${flags} -I${DIR} ${SOURCES} -o ${DIR}/round_trip
  RESULT_VARIABLE result ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the round-trip program does not build (${result}):\n${out}${err}")
endif()
execute_process(COMMAND ${DIR}/round_trip RESULT_VARIABLE result ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "round trip failed (${result}):\n${out}${err}")
endif()
message(STATUS "${out}")
