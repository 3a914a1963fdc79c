# Zips of an exported profile go through libzip where the build finds it (Debian: libzip-dev; the Windows
# build: scripts/build-winlibs.sh); a build with -DNBL_ZIP=OFF exports to folders only. Found by header
# and library: Debian's CMake package names tools of another package (zip-tools) and fails without them.
option(NBL_ZIP "Export profiles as zip files (libzip)" ON)
if(NBL_ZIP)
  find_path(NBL_LIBZIP_INCLUDE zip.h)
  find_library(NBL_LIBZIP_LIBRARY zip)
  if(NOT NBL_LIBZIP_INCLUDE OR NOT NBL_LIBZIP_LIBRARY)
    message(FATAL_ERROR "libzip not found (Debian: libzip-dev; Windows: scripts/build-winlibs.sh), "
      "or configure with -DNBL_ZIP=OFF")
  endif()
  # The export, its test and its benchmark link the same libzip.
  add_library(nbl_libzip INTERFACE)
  target_include_directories(nbl_libzip SYSTEM INTERFACE ${NBL_LIBZIP_INCLUDE})
  target_link_libraries(nbl_libzip INTERFACE ${NBL_LIBZIP_LIBRARY})
  target_compile_definitions(nbl_libzip INTERFACE NBL_HAVE_LIBZIP)
  if(WIN32)
    # scripts/build-winlibs.sh's libzip is static: its zlib comes along.
    find_library(NBL_ZLIB_LIBRARY NAMES libz.a z REQUIRED)
    target_link_libraries(nbl_libzip INTERFACE ${NBL_ZLIB_LIBRARY})
  endif()
  target_link_libraries(nbl_core PRIVATE nbl_libzip)
endif()
