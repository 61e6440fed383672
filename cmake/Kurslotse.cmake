# One library per core layer, from the sources listed (file names inside the layer's folder).
function(kurslotse_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${name}/)
  add_library(kl_${name} STATIC ${ARG_SOURCES})
  target_include_directories(kl_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(kl_${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# One test executable per test folder, from the sources listed, linked against the layers it names.
function(kurslotse_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${name}/)
  add_executable(test_${name} ${ARG_SOURCES})
  target_include_directories(test_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPENDS} kl_testkit GTest::gtest_main GTest::gmock)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
