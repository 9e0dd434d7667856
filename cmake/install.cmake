# The program finds its package relative to itself, so the installed tree may be moved.
set(package ${PROJECT_BINARY_DIR}/package)

install(TARGETS questmarch DESTINATION bin)
install(DIRECTORY ${package}/ DESTINATION share/questmarch)
install(FILES ${package}/embedded/icon.png DESTINATION share/pixmaps RENAME questmarch.png)
install(FILES config/questmarch.desktop DESTINATION share/applications)
