# Fails when a file of the host other than library.h names ByHeader or calls bind<...>:
# every export goes through ZTK_BIND, typed from its header.
file(GLOB_RECURSE sources ${HOST}/*.cpp ${HOST}/*.h)
foreach(source IN LISTS sources)
  if(source MATCHES "/library\\.h$")
    continue()
  endif()
  file(STRINGS ${source} hits REGEX "ByHeader|\\.bind<")
  if(hits)
    message(FATAL_ERROR "${source} binds around ZTK_BIND: ${hits}")
  endif()
endforeach()
