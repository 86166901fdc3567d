# The board editor's desktop entry and manual page (compressed, as Debian installs manual pages).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pelunda-board-editor.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(editor_manual ${CMAKE_CURRENT_BINARY_DIR}/pelunda-board-editor.1.gz)
add_custom_command(OUTPUT ${editor_manual}
    COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/pelunda-board-editor.1 > ${editor_manual}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pelunda-board-editor.1
    VERBATIM)
add_custom_target(pelunda_editor_manual ALL DEPENDS ${editor_manual})
install(FILES ${editor_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
