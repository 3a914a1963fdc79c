target_link_libraries(nbl_gui PUBLIC Qt6::OpenGL Qt6::OpenGLWidgets)
