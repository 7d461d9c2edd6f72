# How "Velmora Ravelock.exe" is linked for Windows.

# wWinMain is the entry point (-municode selects it with MinGW), so Qt's
# entry-point library, which brings a WinMain of its own, stays out.
set_target_properties(ravelock PROPERTIES qt_no_entrypoint TRUE)
if(MINGW)
  target_link_options(ravelock PRIVATE -municode)
endif()

# The build fails when the built .exe lacks its manifest, its version block
# or its icon group, or when any of them differs from resources/.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(TARGET ravelock POST_BUILD
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/check_resources.py
    ${PROJECT_VERSION} $<TARGET_FILE:ravelock> ${RAVELOCK_ICON} ${RAVELOCK_MANIFEST}
  COMMENT "Checking the resources of the built executable"
  VERBATIM)
