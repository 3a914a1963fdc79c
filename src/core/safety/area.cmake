# Comparisons and merges through libgit2 where the build has it (NBL_DIFF); without it the store works
# and a comparison marks the changed middle as a whole.
if(NBL_DIFF)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LIBGIT2 REQUIRED IMPORTED_TARGET libgit2)
  target_link_libraries(nbl_core PUBLIC PkgConfig::LIBGIT2)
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
