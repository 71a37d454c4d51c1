# The network-time tests start the bundled time server as a child process: they find it
# through its path, and building the tests builds it.
if(TARGET tapcast_timeserver)
  add_dependencies(tests_modules tapcast_timeserver)
  target_compile_definitions(tests_modules PRIVATE TAPCAST_TIMESERVER_PATH="$<TARGET_FILE:tapcast_timeserver>")
endif()
