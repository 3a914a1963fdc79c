# Zips of an exported profile go through libzip where the build finds it (Debian: libzip-dev); a
# build without it exports to folders only. Found by header and library: Debian's CMake package
# names tools of another package (zip-tools) and fails without them. The Windows build has no libzip
# built for it yet: off there unless asked for.
if(WIN32)
  option(NBL_ZIP "Export profiles as zip files (libzip)" OFF)
else()
  option(NBL_ZIP "Export profiles as zip files (libzip)" ON)
endif()
if(NBL_ZIP)
  find_path(NBL_LIBZIP_INCLUDE zip.h)
  find_library(NBL_LIBZIP_LIBRARY zip)
  if(NBL_LIBZIP_INCLUDE AND NBL_LIBZIP_LIBRARY)
    target_include_directories(nbl_core SYSTEM PRIVATE ${NBL_LIBZIP_INCLUDE})
    target_link_libraries(nbl_core PRIVATE ${NBL_LIBZIP_LIBRARY})
    target_compile_definitions(nbl_core PRIVATE NBL_HAVE_LIBZIP)
  elseif(NOT WIN32)
    message(FATAL_ERROR "libzip not found (Debian: libzip-dev), or configure with -DNBL_ZIP=OFF")
  else()
    message(STATUS "libzip not found: profiles export to folders only")
  endif()
endif()
