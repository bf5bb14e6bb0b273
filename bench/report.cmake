# Reports of the largest catalogue: Google Benchmark figures for the text file, the
# preview's first page and a PDF, and the whole-process tool that report-memory measures.
tomevox_add_benchmark(report_bench SOURCES report_bench.cpp LIBS catalog_report platform_ui)
add_executable(report_tool report_tool.cpp)
target_link_libraries(report_tool PRIVATE catalog_report platform_ui)
