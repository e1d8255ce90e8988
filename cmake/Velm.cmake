# Build helpers shared by every folder.

# The node-list operations that every plug-in exports beside its entry points.
set(NODE_LIST_EXPORTS initList isEmpty addNode removeNode findNode nextNode deleteList)

# A plug-in: a shared library that exports exactly the names given after
# EXPORTS, binds its own calls to its own code (-Bsymbolic) and hides the rest.
function(velm_add_plugin name)
  cmake_parse_arguments(ARG "" "" "EXPORTS;SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
  list(JOIN ARG_EXPORTS ";\n    " body)
  file(WRITE ${script} "{\n  global:\n    ${body};\n  local: *;\n};\n")
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${script})
  target_link_options(${name} PRIVATE
    -Wl,-Bsymbolic -Wl,--no-undefined -Wl,--version-script=${script})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # Installed beside the programs' ../lib, where they load it from.
  install(TARGETS ${name} LIBRARY DESTINATION lib)
  # The library must export its documented names and nothing else.
  add_test(NAME ${name}_exports
    COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:${name}> "-DEXPECTED=${ARG_EXPORTS}"
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)
endfunction()

# The GoogleTest header is precompiled once for all test programs, not once
# each: a copy is some 90 MB. A precompiled header is only taken by a
# compilation with the same code model, and Qt adds -fPIC to the -fPIE that
# CMake gives a program, so every test program is built with -fPIC.
function(velm_reuse_gtest_header name)
  set(donor velm_gtest_header)
  if(NOT TARGET ${donor})
    add_executable(${donor} ${PROJECT_SOURCE_DIR}/cmake/gtest_header.cpp)
    target_link_libraries(${donor} PRIVATE GTest::gtest GTest::gtest_main)
    target_compile_options(${donor} PRIVATE -O0 -fPIC)
    target_precompile_headers(${donor} PRIVATE <gtest/gtest.h>)
  endif()
  target_compile_options(${name} PRIVATE -fPIC)
  target_precompile_headers(${name} REUSE_FROM ${donor})
endfunction()

# A GoogleTest program whose cases CTest runs one by one.
function(velm_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # Test code is mostly assertion macros: optimising it costs build time and buys nothing.
  target_compile_options(${name} PRIVATE -O0)
  velm_reuse_gtest_header(${name})
  # Fixtures and golden files are found from the folder of the test's sources.
  target_compile_definitions(${name} PRIVATE
    VELM_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    VELM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELM_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120)
endfunction()
