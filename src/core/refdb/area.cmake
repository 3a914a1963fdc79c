target_link_libraries(nbl_core PUBLIC Qt6::Sql)

# The demo installation's reference database, made by the importer from demo/tables into the build
# folder; the run and screenshot scripts copy it into their copy of demo/. A cross build leaves it to the
# host's build: the file is the same on every platform.
if(NOT CMAKE_CROSSCOMPILING)
file(GLOB_RECURSE nbl_demo_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/demo/tables/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/demo-rodb.db
  COMMAND nbl -import ${PROJECT_SOURCE_DIR}/demo --out ${CMAKE_BINARY_DIR}/demo-rodb.db
  DEPENDS nbl ${nbl_demo_tables} ${PROJECT_SOURCE_DIR}/demo/control/config.txt
  COMMENT "Building the demo's reference database" VERBATIM)
add_custom_target(nbl_demo_db ALL DEPENDS ${CMAKE_BINARY_DIR}/demo-rodb.db)
endif()
