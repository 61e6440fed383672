# The include root of one source folder: a folder in the build tree holding nothing but a link to
# it, so that "name/header.h" is found there and no other folder's headers are.
function(kurslotse_kopfwurzel name ergebnis)
  set(wurzel ${PROJECT_BINARY_DIR}/kopfwurzeln/${name})
  file(MAKE_DIRECTORY ${wurzel})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${wurzel}/${name} SYMBOLIC)
  set(${ergebnis} ${wurzel} PARENT_SCOPE)
endfunction()

# One library per core layer, from the sources listed (file names inside the layer's folder). A
# layer sees its own headers and those of the layers it depends on, no others.
function(kurslotse_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${name}/)
  add_library(kl_${name} STATIC ${ARG_SOURCES})
  kurslotse_kopfwurzel(${name} wurzel)
  target_include_directories(kl_${name} PUBLIC ${wurzel})
  target_link_libraries(kl_${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# One test executable per test folder, from the sources listed, linked against the layers and test
# helpers it names and nothing else.
function(kurslotse_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${name}/)
  add_executable(test_${name} ${ARG_SOURCES})
  target_include_directories(test_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPENDS} GTest::gtest_main GTest::gmock)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
