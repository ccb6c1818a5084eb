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

install(FILES src/desktop/bridgehead.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME bridgehead.png)
