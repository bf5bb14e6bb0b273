# The catalogue's data core: Google Benchmark figures, and the helper the whole-run
# comparison with sqlite3 (compare-sqlite) uses.
tomevox_add_benchmark(data_bench SOURCES data_bench.cpp LIBS catalog_data)
add_executable(data_catalogue_tool data_catalogue_tool.cpp)
target_link_libraries(data_catalogue_tool PRIVATE catalog_data)
