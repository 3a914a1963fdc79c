# Comparisons and merges through libgit2 where the build has it (NBL_DIFF); without it the store works
# and a comparison marks the changed middle as a whole.
if(NBL_DIFF)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LIBGIT2 REQUIRED IMPORTED_TARGET libgit2)
  target_link_libraries(nbl_core PUBLIC PkgConfig::LIBGIT2)
  target_compile_definitions(nbl_core PUBLIC NBL_DIFF=1)
endif()
