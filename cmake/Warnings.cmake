# Warnings for our own targets: vemora_warnings(target)
function(vemora_warnings target)
  # GCC 12 reports std::variant<std::string, ...> moves as "maybe uninitialized" from inside
  # its own headers; those reports are false and would bury real ones.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter
                         $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endfunction()

# The private PostgreSQL server of the postgres tests: a ctest fixture that starts it before
# the first of them and stops it after the last. Its socket folder must stay short.
string(MD5 _vemora_build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_vemora_build_hash}" 0 10 _vemora_build_hash)
set(VEMORA_PG_DIR "/tmp/vemora-pg-${_vemora_build_hash}" CACHE INTERNAL "")

function(vemora_pg_fixture)
  get_property(done GLOBAL PROPERTY VEMORA_PG_FIXTURE)
  if(done)
    return()
  endif()
  set_property(GLOBAL PROPERTY VEMORA_PG_FIXTURE TRUE)
  set(script ${CMAKE_SOURCE_DIR}/scripts/pg-cluster.sh)
  add_test(NAME postgres_server_start COMMAND sh ${script} start ${VEMORA_PG_DIR})
  add_test(NAME postgres_server_stop COMMAND sh ${script} stop ${VEMORA_PG_DIR})
  set_tests_properties(postgres_server_start PROPERTIES FIXTURES_SETUP vemora_pg
                       LABELS postgres TIMEOUT 120)
  set_tests_properties(postgres_server_stop PROPERTIES FIXTURES_CLEANUP vemora_pg
                       LABELS postgres TIMEOUT 120)
endfunction()

# vemora_test(name LIBS lib... SOURCES src...): one GoogleTest executable under ctest, each
# of its tests registered twice: NAME.sqlite (label sqlite) and NAME.postgres (label
# postgres, on the private server). VEMORA_TEST_ENGINE tells the test kit which engine and,
# after "postgres:", the server's socket folder. (Discovered tests take one value per
# environment property, hence the second variable through ENVIRONMENT_MODIFICATION.)
# LOCK name: the tests never run at the same time as other tests holding that lock (SANE's
# test scanner deadlocks when two processes scan at once).
function(vemora_test name)
  cmake_parse_arguments(T "" "LOCK" "LIBS;SOURCES" ${ARGN})
  if(VEMORA_FUZZ)  # the fuzz build makes its fuzz targets only
    add_executable(${name} EXCLUDE_FROM_ALL ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    return()
  endif()
  set(lock "")
  if(T_LOCK)
    set(lock RESOURCE_LOCK ${T_LOCK})
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  vemora_warnings(${name})
  vemora_pg_fixture()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_SUFFIX .sqlite
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "VEMORA_TEST_ENGINE=set:sqlite"
               LABELS sqlite ${lock})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_SUFFIX .postgres
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "VEMORA_TEST_ENGINE=set:postgres:${VEMORA_PG_DIR}"
               LABELS postgres FIXTURES_REQUIRED vemora_pg ${lock})
endfunction()
