# The game looks for its resources at ../share/brindlefox/resources, so these places are fixed within the prefix.
set(baked ${PROJECT_BINARY_DIR}/resources)
install(TARGETS brindlefox DESTINATION bin)
install(DIRECTORY ${baked} DESTINATION share/brindlefox PATTERN Licences EXCLUDE)
install(DIRECTORY ${baked}/Licences DESTINATION share/doc/brindlefox)
install(FILES ${baked}/SD/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME brindlefox.png)
install(FILES ${baked}/HD/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME brindlefox.png)

# The desktop entry names the program by its full path, which is known only once the prefix is.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}/\" ABSOLUTE)
    configure_file([[${CMAKE_CURRENT_LIST_DIR}/brindlefox.desktop.in]] [[${PROJECT_BINARY_DIR}/brindlefox.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/brindlefox.desktop DESTINATION share/applications)
