# One configurator per configuration folder: a second call raises the first through a local socket.
target_link_libraries(nbl_gui PUBLIC Qt6::Network)
