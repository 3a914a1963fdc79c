target_link_libraries(nbl_core PUBLIC Qt6::Sql)
