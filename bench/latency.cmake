# A category run and a details window behind a delaying relay (25 ms each way), over http and
# https, against the network's floor. It borrows the details tests' window and the tests' TLS
# authority, so it needs the tests.
if(benchmark_FOUND AND TARGET cinevora_details_testing)
  add_executable(latency_bench ${CMAKE_CURRENT_LIST_DIR}/latency_bench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/latency/DelayProxy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/latency/LoopbackSocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/latency/RecordingService.cpp
    ${CMAKE_CURRENT_LIST_DIR}/latency/TlsFront.cpp)
  target_include_directories(latency_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR}/latency)
  target_link_libraries(latency_bench PRIVATE cinevora_details_testing cinevora_catalogue
    cinevora_toolkit_headless cinevora_demo_site_lib cinevora_test_support cinevora_bench_support PkgConfig::CURL)
endif()
