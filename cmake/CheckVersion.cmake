# The about box shows the version as four numbers, each 0-65535 (major.minor.release.build), as a
# file version resource holds them. Included with NBL_CHECK_VERSION set, or run as
# cmake -DNBL_CHECK_VERSION=<version> -P CheckVersion.cmake.
if(NOT NBL_CHECK_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "Version \"${NBL_CHECK_VERSION}\" is not four numbers major.minor.release.build")
endif()
foreach(part ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
  string(LENGTH "${part}" digits)
  if(digits GREATER 5 OR part GREATER 65535)
    message(FATAL_ERROR "Version \"${NBL_CHECK_VERSION}\": ${part} is above 65535")
  endif()
endforeach()
