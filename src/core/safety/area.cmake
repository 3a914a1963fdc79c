# Comparisons and merges through libgit2 where the build has it (NBL_DIFF); without it the store works
# and a comparison marks the changed middle as a whole.
if(NBL_DIFF)
  find_package(PkgConfig REQUIRED)
  if(WIN32)
    # The static libgit2 of scripts/build-winlibs.sh and what it links (PCRE2, http-parser, zlib, the
    # system's socket and security libraries), never the host's libgit2.
    set(ENV{PKG_CONFIG_LIBDIR} ${NBL_WINLIBS_MINGW}/lib/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "")
    pkg_check_modules(LIBGIT2 libgit2)
    if(NOT LIBGIT2_FOUND)
      message(FATAL_ERROR "libgit2 for Windows not found in ${NBL_WINLIBS_MINGW}: run scripts/build-winlibs.sh, "
        "or configure with -DNBL_DIFF=OFF")
    endif()
    target_include_directories(nbl_core SYSTEM PUBLIC ${LIBGIT2_STATIC_INCLUDE_DIRS})
    target_link_directories(nbl_core PUBLIC ${LIBGIT2_STATIC_LIBRARY_DIRS})
    target_link_libraries(nbl_core PUBLIC ${LIBGIT2_STATIC_LIBRARIES})
  else()
    pkg_check_modules(LIBGIT2 REQUIRED IMPORTED_TARGET libgit2)
    target_link_libraries(nbl_core PUBLIC PkgConfig::LIBGIT2)
  endif()
  target_compile_definitions(nbl_core PUBLIC NBL_DIFF=1)
endif()
# SHA-256 of the kept files through OpenSSL where the build has it: several times Qt's own speed, which
# a save of a large config.txt feels.
if(NOT WIN32)
  find_package(OpenSSL COMPONENTS Crypto)
  if(OpenSSL_FOUND)
    target_link_libraries(nbl_core PRIVATE OpenSSL::Crypto)
    target_compile_definitions(nbl_core PRIVATE NBL_OPENSSL=1)
  endif()
endif()
