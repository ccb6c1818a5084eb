# The programs find their data beside themselves, so all of it goes into one folder, with links in bin.

include(GNUInstallDirs)
set(game_home lib/bridgehead)

install(TARGETS bridgehead bridgehead-server DESTINATION ${game_home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION ${game_home} PATTERN .ledger EXCLUDE)
install(DIRECTORY server/data/ DESTINATION ${game_home}/server-data)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
foreach(program IN ITEMS bridgehead bridgehead-server)
  file(CREATE_LINK ../${game_home}/${program} ${PROJECT_BINARY_DIR}/links/${program} SYMBOLIC)
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/links/ DESTINATION bin)

set(icon_folder ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${PROJECT_BINARY_DIR}/assets/icon.png DESTINATION ${icon_folder} RENAME bridgehead.png)

# The desktop entry names the program and its icon by their full paths, so that it works from any prefix; the prefix
# is known only when installing (cmake --install --prefix).
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  set(program \"\${prefix}/${CMAKE_INSTALL_BINDIR}/bridgehead\")
  set(icon \"\${prefix}/${icon_folder}/bridgehead.png\")
  configure_file(\"${PROJECT_SOURCE_DIR}/src/desktop/bridgehead.desktop.in\" \"${PROJECT_BINARY_DIR}/bridgehead.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES \"${PROJECT_BINARY_DIR}/bridgehead.desktop\")
")
