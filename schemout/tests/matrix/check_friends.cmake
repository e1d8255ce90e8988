# Every relationship function that a generated header declares as a friend
# and that the body calls is defined in the body, with the same parameters, so
# that the program links:
#   cmake -DSTEM=dir/name -P check_friends.cmake
file(READ ${STEM}.hpp header)
file(READ ${STEM}.cpp body)
string(REGEX REPLACE "[ \n]+" " " header "${header}")
string(REGEX REPLACE "[ \n]+" " " body "${body}")
string(REGEX MATCHALL "friend void _(set|del)rel_[A-Za-z0-9_]+\\([^)]*\\)" friends "${header}")
list(REMOVE_DUPLICATES friends)
set(missing "")
foreach(friend IN LISTS friends)
  string(REPLACE "friend void " "" function "${friend}")
  string(REGEX MATCH "^[A-Za-z0-9_]+" name "${function}")
  string(FIND "${body}" "void ${function} " definition)
  # A call: the name followed by "(" or " (" anywhere but in a definition.
  string(REGEX MATCHALL "[^A-Za-z0-9_]${name} ?\\(" uses "${body}")
  string(REGEX MATCHALL "void ${name}\\(" definitions "${body}")
  list(LENGTH uses used)
  list(LENGTH definitions defined)
  if(definition EQUAL -1 AND used GREATER defined)
    string(APPEND missing "  ${function}\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "called but not defined in ${STEM}.cpp:\n${missing}")
endif()
