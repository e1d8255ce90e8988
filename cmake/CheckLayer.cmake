# Fails unless every folder of DIRS (joined by "|") lies under one of the
# folders of BELOW (joined by "|"): a layer finds its headers only in itself
# and in what lies beneath it.
string(REPLACE "|" ";" dirs "${DIRS}")
string(REPLACE "|" ";" roots "${BELOW}")
foreach(dir IN LISTS dirs)
  set(inside FALSE)
  foreach(root IN LISTS roots)
    cmake_path(IS_PREFIX root "${dir}" NORMALIZE prefixed)
    if(prefixed)
      set(inside TRUE)
    endif()
  endforeach()
  if(NOT inside)
    message(SEND_ERROR "${dir} lies above the layer: it is not under ${BELOW}")
  endif()
endforeach()
