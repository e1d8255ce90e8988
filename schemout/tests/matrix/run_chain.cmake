# One matrix file through the compiler command's preprocessor and the schema
# emitter, in the matrix folder:
#   cmake -DVXC=... -DSCHEMOUT=... -DDIR=... -DIDL=x_.idl [-DREFUSED_TEXT=text] -P run_chain.cmake
# With REFUSED_TEXT the emitter must refuse the file, naming the line of the
# preprocessed file that first holds that text, with exit status 1 and no
# output file. With -DMARKERS=ON the file is preprocessed in a folder of its
# own with the preprocessor's line markers left in, and the refusal must name
# the IDL file and the line in it that first holds the text.
set(vxc_options /P+ /Pe+)
set(searched_suffix _.i)
set(named_file "")
if(MARKERS)
  file(MAKE_DIRECTORY ${DIR}/markers)
  file(COPY ${DIR}/${IDL} DESTINATION ${DIR}/markers)
  set(DIR ${DIR}/markers)
  set(vxc_options /P+)
  set(searched_suffix _.idl)
  set(named_file "In file ${IDL}:\n")
endif()
execute_process(COMMAND ${VXC} ${vxc_options} /D__QOBIDL__ ${IDL} WORKING_DIRECTORY ${DIR}
  RESULT_VARIABLE result ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "vxc ${IDL} failed (${result}):\n${out}${err}")
endif()
string(REGEX REPLACE "_\\.idl$" "" stem ${IDL})
if(DEFINED REFUSED_TEXT)
  file(READ ${DIR}/${stem}${searched_suffix} preprocessed)
  string(FIND "${preprocessed}" "${REFUSED_TEXT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${stem}${searched_suffix} holds no \"${REFUSED_TEXT}\"")
  endif()
  string(SUBSTRING "${preprocessed}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR REFUSED_LINE "${count} + 1")
endif()
file(REMOVE ${DIR}/${stem}.hpp ${DIR}/${stem}.cpp ${DIR}/${stem}.lcp)
execute_process(COMMAND ${SCHEMOUT} ${IDL} WORKING_DIRECTORY ${DIR}
  RESULT_VARIABLE result ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT DEFINED REFUSED_TEXT)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "schemout ${IDL} failed (${result}):\n${out}${err}")
  endif()
  return()
endif()
if(NOT result EQUAL 1 OR NOT err MATCHES "${named_file}Error on line ${REFUSED_LINE}\\.\n")
  message(FATAL_ERROR "schemout ${IDL} should refuse line ${REFUSED_LINE} (${result}):\n${out}${err}")
endif()
foreach(ext hpp cpp lcp)
  if(EXISTS ${DIR}/${stem}.${ext})
    message(FATAL_ERROR "schemout ${IDL} refused the file but left ${stem}.${ext}")
  endif()
endforeach()
message(STATUS "${err}")
