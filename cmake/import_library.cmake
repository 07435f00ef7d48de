# Makes the MinGW import library of a 32-bit DLL whose stdcall exports are undecorated
# (linked with --kill-at). A caller compiled from the headers refers to RetM@4; the
# import library must resolve that name and import the DLL's export RetM. dlltool does
# this from a module definition that lists the decorated names, with --kill-at.
#   cmake -DDLLTOOL=<dlltool> -DDEF=<export list .def> -DDECORATED=<the linker's --output-def>
#         -DDLL=<file name of the DLL> -DIMPLIB=<import library> -DIMPORT_DEF=<generated .def>
#         -P import_library.cmake
cmake_policy(VERSION 3.25)
foreach(var DLLTOOL DEF DECORATED DLL IMPLIB IMPORT_DEF)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "import_library: ${var} is not set")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/def_exports.cmake)

# The linker writes one line per export: `RetM = RetM@4 @12` (name = internal name,
# ordinal), or `Name @12` when the two are the same.
file(STRINGS ${DECORATED} lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*([^ \t=@]+)[ \t]*=[ \t]*([^ \t]+)")
    set(decorated_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  elseif(line MATCHES "^[ \t]*([^ \t=@]+)[ \t]+@[0-9]+")
    set(decorated_${CMAKE_MATCH_1} ${CMAKE_MATCH_1})
  endif()
endforeach()

# Every name of the export list, with its stdcall decoration.
ztk_read_def_exports(${DEF} names)
set(body "")
foreach(name IN LISTS names)
  if(NOT DEFINED decorated_${name})
    message(FATAL_ERROR "import_library: ${DLL} does not export ${name} of ${DEF}")
  endif()
  string(APPEND body "    ${decorated_${name}}\n")
endforeach()
file(WRITE ${IMPORT_DEF} "LIBRARY ${DLL}\nEXPORTS\n${body}")

execute_process(COMMAND ${DLLTOOL} --kill-at --input-def ${IMPORT_DEF} --dllname ${DLL} --output-lib ${IMPLIB}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${DLLTOOL} failed (${rc}): ${err}")
endif()
