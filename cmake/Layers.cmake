# The layers of the project. Each folder names the folders its targets may
# use: where they find headers (their own include folders and those of every
# library they link) and which of our libraries they link. One test per folder
# checks it with CheckLayer.cmake; a folder that holds targets and names no
# layer stops the configuration, so that no folder goes unchecked.

# velm_layer(<folder> USES <folder>...): the targets defined in <folder> and
# below it (unless a deeper folder names a layer of its own) use only the
# folders after USES, each with everything beneath it.
function(velm_layer folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VELM_LAYERS ${folder})
  set_property(GLOBAL PROPERTY VELM_LAYER_USES_${folder} ${ARG_USES})
endfunction()

# The targets of a source folder and of every folder added beneath it.
function(velm_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    velm_targets_below(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The layer whose folder holds rel, the deepest one when several do.
function(velm_layer_of rel out)
  get_property(layers GLOBAL PROPERTY VELM_LAYERS)
  set(found "")
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}" length)
    string(LENGTH "${found}" foundLength)
    if((rel STREQUAL layer OR rel MATCHES "^${layer}/") AND length GREATER foundLength)
      set(found ${layer})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The source folders of the libraries of ours that target links directly.
function(velm_linked_folders target out)
  get_target_property(type ${target} TYPE)
  set(libs "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(libs ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interfaceLibs ${target} INTERFACE_LINK_LIBRARIES)
  set(folders "")
  foreach(lib IN LISTS libs interfaceLibs)
    if(TARGET ${lib})
      get_target_property(aliased ${lib} ALIASED_TARGET)
      if(aliased)
        set(lib ${aliased})
      endif()
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported)
        get_target_property(folder ${lib} SOURCE_DIR)
        list(APPEND folders ${folder})
      endif()
    endif()
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Writes, for each layer, the folders each of its targets uses, and adds the
# test that checks them against the folders the layer may use.
function(velm_check_layers)
  velm_targets_below(${PROJECT_SOURCE_DIR} targets)
  get_property(layers GLOBAL PROPERTY VELM_LAYERS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    velm_layer_of("${rel}" layer)
    if(layer STREQUAL "")
      message(SEND_ERROR "${rel} (target ${target}) belongs to no layer: name it in cmake/Layers.cmake")
      continue()
    endif()
    velm_linked_folders(${target} linked)
    set(includes "$<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
    endif()
    string(APPEND content_${layer}
      "list(APPEND TARGETS ${target})\n"
      "set(USED_BY_${target} [==[${linked};$<JOIN:${includes},;>]==])\n")
  endforeach()
  foreach(layer IN LISTS layers)
    if(NOT DEFINED content_${layer})
      continue()
    endif()
    get_property(uses GLOBAL PROPERTY VELM_LAYER_USES_${layer})
    list(TRANSFORM uses PREPEND ${PROJECT_SOURCE_DIR}/)
    string(REPLACE "/" "_" name ${layer})
    set(file ${PROJECT_BINARY_DIR}/layers/${name}.cmake)
    file(GENERATE OUTPUT ${file} CONTENT
      "set(LAYER ${layer})\nset(ALLOWED [==[${uses}]==])\n${content_${layer}}")
    add_test(NAME Layer.${layer}
      COMMAND ${CMAKE_COMMAND} -DLAYER_FILE=${file} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}
              -DBINARY_ROOT=${PROJECT_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake)
  endforeach()
endfunction()

# The check itself: on a layer file with two faults it names exactly those two
# (another plug-in's folder, and a folder whose name only begins like its own).
add_test(NAME Layer.CheckNamesEachFault
  COMMAND ${CMAKE_COMMAND} -DLAYER_FILE=${PROJECT_SOURCE_DIR}/cmake/tests/layer_violations.cmake
          -DSOURCE_ROOT=${PROJECT_SOURCE_DIR} -DBINARY_ROOT=${PROJECT_BINARY_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake)
set_tests_properties(Layer.CheckNamesEachFault PROPERTIES
  PASS_REGULAR_EXPRESSION "uses plugins/ifacespec, which its layer may not use\nserver_idl_writer of plugins/servspec uses plugins/servspecial, which its layer may not use\n.*2 uses out of layer"
  FAIL_REGULAR_EXPRESSION "uses (plugins/common|plugins/servspec,|outside|/usr|.*autogen)")
