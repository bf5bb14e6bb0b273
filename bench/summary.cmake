# The summary and its chart over the largest catalogue (offscreen).
tomevox_add_benchmark(summary_bench SOURCES summary_bench.cpp LIBS catalog_app platform_testing)
